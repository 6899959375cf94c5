#include "about/program_icon.h"

#include <QGuiApplication>

// The resources live in a static library, so they are registered by hand.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(icons);
}

void InstallProgramIcon() {
    if (!QGuiApplication::windowIcon().isNull())
        return;
    RegisterIconResources();
    // The larger sizes are installed for the desktop's menus; windows need no more.
    QIcon icon;
    for (int size : { 16, 32, 48, 64 })
        icon.addFile(QStringLiteral(":/icons/zelmora-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

QIcon ProgramIconImage() {
    InstallProgramIcon();
    return QGuiApplication::windowIcon();
}
