#include "details/beside_main_window.h"

#include "app/main_window.h"
#include "details/details_placement.h"

#include <QScreen>

void PlaceBesideMainWindow(QWidget& window, const TForm1& form) {
    const QScreen* screen = form.screen();
    if (screen == nullptr)
        return;
    // Before it is first shown the window has no frame yet: the main window's, from the
    // same window manager, stands in for it.
    const QWidget& framed = window.testAttribute(Qt::WA_WState_Created)
        ? static_cast<const QWidget&>(window)
        : static_cast<const QWidget&>(form);
    const QRect outer = framed.frameGeometry();
    const QRect inner = framed.geometry();
    const QSize decorations = outer.size() - inner.size();
    const bool drawingOnRight = form.ui.DrawBevel->geometry().center().x() > form.width() / 2;
    const QRect frame = DetailsFramePlacement(form.frameGeometry(), window.size() + decorations,
        screen->availableGeometry(), drawingOnRight);
    window.resize(frame.size() - decorations);
    window.move(frame.topLeft());
}
