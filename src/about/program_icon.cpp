#include "about/program_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

// The resources live in a static library, so they are registered by hand.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace {

QIcon DecodeIcon() {
    RegisterIconResources();
    // The larger sizes are installed for the desktop's menus; windows need no more. Read
    // as PNG, without guessing: guessing loads every image format plugin to ask it.
    QIcon icon;
    for (int size : { 16, 32, 48, 64 }) {
        QImageReader reader(QStringLiteral(":/icons/zelmora-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// The icon decoded when something first asks for its pictures: a platform that shows no
// window icon (offscreen) never does, and one that does asks after the window is built.
// Every answer is the decoded icon's own.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine() = default;
    DeferredIconEngine(const DeferredIconEngine&) = default;
    DeferredIconEngine& operator=(const DeferredIconEngine&) = delete;
    ~DeferredIconEngine() override = default;

    void paint(
        QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The caller has turned logical into device pixels already.
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Not null before it is decoded, without decoding it to say so.
    bool isNull() override { return false; }
    [[nodiscard]] QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    [[nodiscard]] QString key() const override { return QStringLiteral("ZelmoraProgramIcon"); }

private:
    QIcon& Icon() {
        if (icon_.isNull())
            icon_ = DecodeIcon();
        return icon_;
    }

    QIcon icon_;
};

} // namespace

void InstallProgramIcon() {
    if (!QGuiApplication::windowIcon().isNull())
        return;
    QGuiApplication::setWindowIcon(QIcon(new DeferredIconEngine));
}

QIcon ProgramIconImage() {
    InstallProgramIcon();
    return QGuiApplication::windowIcon();
}
