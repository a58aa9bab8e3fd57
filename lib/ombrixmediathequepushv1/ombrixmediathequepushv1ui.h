/*
 * Declares the form as a set of public widget pointers that setupUi() fills and retranslateUi()
 * labels. The pointers have no value before setupUi() runs. The widgets belong to the form passed
 * in and go with it, so this object must not delete them, nor may they be used once the form is
 * gone.
 */
#ifndef OMBRIXMEDIATHEQUEPUSHV1UI_H
#define OMBRIXMEDIATHEQUEPUSHV1UI_H

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>

// Only pointers to these two are held, so a declaration is enough; a source file that calls their
// methods has to include their own headers.
class OmbrixSearchKeywordsLineEdit;
class OmbrixVCardComboBox;

namespace Ui {

// The upload wizard's form, built in code; object names are those the wizard's
// slots are connected by.
class OmbrixMediathequePushV1
{
public:
    QGridLayout *gridLayout_4;
    QStackedWidget *stackedWidgetOmbrixMediathequePush;
    QFrame *frmOmbrixMediathequePushPrecedentSuivant;
    QPushButton *btnOmbrixMediathequePushQuit;
    QPushButton *btnOmbrixMediathequePushPrecedent;
    QPushButton *btnOmbrixMediathequePushSuivant;

    // The groups of members below follow the order of the pages in the stack.
    QWidget *widgetOmbrixMediathequePushPage1;
    QGroupBox *frLOM1_2;
    QLabel *label_3;
    QComboBox *cbLOMLang;
    QLabel *lblLOMFR1_2;
    QLineEdit *leLOMFR1_2;
    QLabel *lblSCOLOMFR1_4;
    QTextEdit *teSCOLOMFR1_4;
    QGroupBox *frLOM1_5;
    QLabel *lblMotCle;
    OmbrixSearchKeywordsLineEdit *OmbrixMediathequePushleMotCle;
    QListWidget *OmbrixMediathequePushlwSuggestions;
    QPushButton *OmbrixMediathequePushbtnAjoutMotCle;
    QLabel *lblMotCleSelect;
    QListWidget *OmbrixMediathequePushlwMotsCles;
    QLabel *lblMotCleManuel;
    QLineEdit *OmbrixMediathequePushleMotCleManuel;
    QPushButton *OmbrixMediathequePushbtnAjoutMotCle_2;
    QGroupBox *horizontalFrame;
    QLabel *lblLOM1_10;
    QComboBox *cbLOM1_10;
    QListWidget *lwLOM1_10;
    QGroupBox *frLOM2_3;
    QLabel *lblSCOLOMFR2_3;
    QFrame *frScoLOMFR2_3;
    OmbrixVCardComboBox *cbEntite;
    QComboBox *cbRole;
    QDateEdit *deDate;
    QPushButton *btnPlus2_3;
    QFrame *frScoLOMFR2_3bis;
    QListWidget *lwScoLOMFR2_3;

    QWidget *widgetOmbrixMediathequePushPage2;
    QGroupBox *frLOM5;
    QLabel *lblLOM5_2;
    QComboBox *cbLOM5_2;
    QListWidget *lwLOM5_2;
    QLabel *lblLOM5_6;
    QComboBox *cbLOM5_6;
    QListWidget *lwLOM5_6;
    QLabel *lblLOM5_10;
    QTextEdit *teLOM5_10;
    QLabel *lblLOM5_12;
    QComboBox *cbLOM5_12;
    QListWidget *lwLOM5_12;
    QLabel *lblLOM5_14;
    QComboBox *cbLOM5_14;
    QListWidget *lwLOM5_14;
    QLabel *lblLOM5_15;
    QComboBox *cbLOM5_15;
    QListWidget *lwLOM5_15;
    QLabel *lblLOM5_16;
    QComboBox *cbLOM5_16;
    QListWidget *lwLOM5_16;
    QGroupBox *frLOM6;
    QLabel *lblLOM6Licence;
    QComboBox *cbLOM6Licence;
    QLabel *label_2;

    // Third in the stack, at index 2, ahead of the page whose name ends in Page3.
    QWidget *widgetOmbrixMediathequePushPageLOM9;
    QLabel *label;
    QScrollArea *scrollArea;
    QTreeWidget *twLOM9_1;
    QListWidget *lwLOM9_1selection;

    QWidget *widgetOmbrixMediathequePushPage3;
    QLabel *labelOmbrixMediathequePush;
    QPlainTextEdit *teOmbrixMediathequePushLog;
    QPushButton *btnOmbrixMediathequePushUpload;
    QPushButton *btnOmbrixMediathequePushClose;

    // Must run before any member is used, and once only for a form.
    void setupUi(QWidget *form);
    // Rewrites labels and tips only, so it can be repeated without touching the user's entries.
    void retranslateUi(QWidget *form);
};

} // namespace Ui

#endif // OMBRIXMEDIATHEQUEPUSHV1UI_H
