#include "app/application.h"

#include "about/about_box.h"
#include "about/product_info.h"
#include "about/program_icon.h"
#include "app/after_first_paint.h"
#include "app/main_window.h"
#include "app/qt_messages.h"
#include "outputs/report_menu.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>
#include <optional>

int RunApplication(int argc, char** argv) {
    // Where XDG_RUNTIME_DIR is not set (a plain root shell) Qt notes so at every start; the
    // window needs no runtime folder. Qt's other messages, such as a display it cannot
    // reach, still reach the user.
    std::optional<QtMessagesQuiet> quietStart(std::in_place, "QStandardPaths: ");
    QApplication application(argc, argv);
    quietStart.reset();
    QApplication::setApplicationName(QString::fromUtf8(ProductTitle));
    InstallProgramIcon();
    try {
        TForm1 window;
        InstallReportMenu(window);
        // The hidden about dialog of the start is made once the window has painted: nothing
        // shows it, so the window's first picture need not wait for it.
        std::unique_ptr<TAboutBox> startupAboutBox;
        AfterFirstPaint(window, [&startupAboutBox] {
            startupAboutBox = std::make_unique<TAboutBox>();
            if (AboutBox == nullptr)
                AboutBox = startupAboutBox.get();
        });
        window.show();
        QApplication::exec();
        AboutBox = nullptr;
    } catch (const std::exception& error) {
        AboutBox = nullptr;
        QMessageBox::critical(
            nullptr, QString::fromUtf8(ProductTitle), QString::fromStdString(error.what()));
    }
    return 0;
}
