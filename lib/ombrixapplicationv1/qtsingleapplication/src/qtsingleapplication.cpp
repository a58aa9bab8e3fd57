#include "qtsingleapplication.h"

#include "ombrixloggerv1.h"

QtSingleApplication::QtSingleApplication(int &argc, char **argv, bool GUIenabled)
    : QApplication(argc, argv, GUIenabled)
{
}

QtSingleApplication::~QtSingleApplication()
{
    if (OmbrixLoggingV1::OmbrixLoggerV1::instance().currentLevel() == OmbrixLoggingV1::LevelTrace)
        OMBRIX_LOG_TRACE << Q_FUNC_INFO;
    // Waits for every pending line before the logger goes.
    OmbrixLoggingV1::OmbrixLoggerV1::releaseInstance();
}
