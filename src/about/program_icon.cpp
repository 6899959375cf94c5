#include "about/program_icon.h"

// The resources live in a static library, so they are registered by hand.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(icons);
}

QIcon ProgramIconImage() {
    RegisterIconResources();
    QIcon icon;
    for (int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/zelmora-%1.png").arg(size), QSize(size, size));
    return icon;
}
