#ifndef QTSINGLEAPPLICATION_H
#define QTSINGLEAPPLICATION_H

#include <QApplication>

// Base of the application object. The program runs several instances side by
// side, so this holds no instance check and no messaging; it owns the end of
// the logger's life, after everything else of the application is gone.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(int &argc, char **argv, bool GUIenabled = true);
    ~QtSingleApplication() override;
};

#endif // QTSINGLEAPPLICATION_H
