#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The modal about dialog: icon, product title, version, web address, two credit lines.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* WebLbl = nullptr;
    QPushButton* OKButton = nullptr;
    QLabel* NameLbl = nullptr;
    QLabel* EMailLbl = nullptr;
};

// The about dialog in use: the hidden one made at start-up, or the one a click opened.
extern TAboutBox* AboutBox;
