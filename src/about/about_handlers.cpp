#include "about/about_box.h"
#include "about/credits.h"
#include "app/main_window.h"

#include <QLabel>
#include <memory>

namespace {

QString CreditLine(std::span<const std::uint8_t> scrambled) {
    return QString::fromStdString(Cp1256ToUtf8(UnscrambleCredit(scrambled, CreditSeed)));
}

} // namespace

void TForm1::AboutButtonClick() {
    // Each click builds, fills, shows and destroys its own dialog; the one made at
    // start-up is in use again afterwards.
    TAboutBox* const startupBox = AboutBox;
    const auto dialog = std::make_unique<TAboutBox>();
    AboutBox = dialog.get();
    dialog->NameLbl->setText(CreditLine(NameBytes));
    dialog->EMailLbl->setText(CreditLine(EMailBytes));
    dialog->exec();
    AboutBox = startupBox;
}
