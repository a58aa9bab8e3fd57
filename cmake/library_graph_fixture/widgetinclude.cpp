// Read by the check of the library graph's own test, never compiled.
#include <QString>
#include "qstring.h"
#include <QWidget>
#include <QtPrintSupport/QPrinter>
#include "qlabel.h"
