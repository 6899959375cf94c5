#include "about/about_box.h"

#include "about/product_info.h"
#include "about/program_icon.h"
#include "app/bundled_fonts.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TAboutBox* AboutBox = nullptr;

namespace {

template <class Widget>
Widget* Place(Widget* widget, const char* name, int left, int top) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->move(left, top);
    return widget;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("درباره ما"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(298, 213);
    QFont dialogFont = LatinCaptionFont();
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    Panel = Place(new QFrame(this), "Panel", 8, 8);
    Panel->resize(281, 161);
    Panel->setFrameShape(QFrame::Panel);
    Panel->setFrameShadow(QFrame::Sunken);
    Panel->setLineWidth(2);

    ProgramIcon = Place(new QLabel(Panel), "ProgramIcon", 12, 16);
    ProgramIcon->resize(32, 32);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(ProgramIconImage().pixmap(32, 32));

    ProductName = Place(new QLabel(QString::fromUtf8(ProductTitle), Panel), "ProductName", 56, 12);
    ProductName->adjustSize();
    Version = Place(new QLabel(QString::fromUtf8(VersionLine), Panel), "Version", 56, 41);
    Version->adjustSize();
    WebLbl = Place(
        new QLabel(QString(15, QLatin1Char(' ')) + QString::fromUtf8(MakerWebAddress), Panel),
        "WebLbl", 8, 70);
    WebLbl->adjustSize();

    NameLbl = Place(new QLabel(Panel), "NameLbl", 8, 99);
    NameLbl->resize(265, 13);
    NameLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EMailLbl = Place(new QLabel(Panel), "EMailLbl", 20, 128);
    EMailLbl->resize(241, 13);
    EMailLbl->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    OKButton = Place(new QPushButton(QStringLiteral("بستن"), this), "OKButton", 111, 180);
    OKButton->resize(75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
