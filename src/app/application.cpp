#include "app/application.h"

#include "about/about_box.h"
#include "about/product_info.h"
#include "about/program_icon.h"
#include "app/main_window.h"
#include "outputs/report_menu.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

int RunApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(ProductTitle));
    InstallProgramIcon();
    try {
        TForm1 window;
        InstallReportMenu(window);
        const auto startupAboutBox = std::make_unique<TAboutBox>();
        AboutBox = startupAboutBox.get();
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
