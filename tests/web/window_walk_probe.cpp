// Replays a walk script in the window and writes, before the first action and after every
// action, what the user sees; the page's walk test writes the same from the page and
// compares. Usage: window_walk_probe SCRIPT DUMP. Runs in a temporary folder holding the
// build's table.
//
// The script has one action a line:
//   series N | size N      the list clicked (it takes the focus) and its item N chosen
//   click NAME             a check box or radio button clicked
//   box NAME               a click into an entry box
//   type TEXT              TEXT typed into the focused control, key by key
//   key KEY                Enter, KeypadEnter, Tab, Backtab, Space, Left, Right, Up, Down,
//                          Home, End, PageUp, PageDown pressed on the focused control
//   close                  Enter on the open message box
//
// Each block of the dump starts with "# N ACTION" (N 0 is the start). An action that
// brings up a message box ends when the box is open; the next one closes it and ends when
// the handler that opened the box has returned.

#include "app/main_window.h"
#include "support/gui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace {

QString Flat(QString text) {
    return text.replace('\n', QStringLiteral("\\n"));
}

QMessageBox* OpenMessageBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

// What the user sees: the focused control, every named control, the drawing, the message.
QString Dump(const TForm1& w) {
    std::map<QString, const QWidget*> named;
    for (const QWidget* control : w.findChildren<QWidget*>()) {
        const bool shown = qobject_cast<const QLabel*>(control)
            || qobject_cast<const QLineEdit*>(control)
            || qobject_cast<const QAbstractButton*>(control)
            || qobject_cast<const QComboBox*>(control) || qobject_cast<const QScrollBar*>(control);
        if (shown && !control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_"))
            named.emplace(control->objectName(), control);
    }
    QString text;
    QTextStream out(&text);
    // An open message box has the keyboard (the offscreen platform does not move the focus).
    const QMessageBox* box = OpenMessageBox();
    const QWidget* focus = box ? nullptr : QApplication::focusWidget();
    out << "focus "
        << (focus && named.contains(focus->objectName()) ? focus->objectName()
                                                         : QStringLiteral("-"))
        << '\n';
    for (const auto& [name, control] : named) {
        out << name << (control->isEnabled() ? " on" : " off");
        if (const auto* label = qobject_cast<const QLabel*>(control))
            out << " '" << Flat(label->text()) << '\'';
        if (const auto* box = qobject_cast<const QLineEdit*>(control))
            out << " '" << Flat(box->text()) << '\'';
        if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
            out << (static_cast<const QAbstractButton*>(control)->isChecked() ? " checked" : "");
        if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            out << " at " << list->currentIndex() << " of";
            for (int i = 0; i < list->count(); ++i)
                out << ' ' << list->itemText(i);
        }
        if (const auto* bar = qobject_cast<const QScrollBar*>(control))
            out << ' ' << bar->minimum() << ".." << bar->maximum() << " at " << bar->value();
        out << '\n';
    }
    out << "drawing";
    for (const Segment& line : w.Drawing)
        out << ' ' << line.From.X << ',' << line.From.Y << '-' << line.To.X << ',' << line.To.Y;
    out << "\nmessage " << (box ? Flat(box->text()) : QStringLiteral("-")) << '\n';
    return text;
}

const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>>& Keys() {
    static const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys {
        { "Enter", { Qt::Key_Return, Qt::NoModifier } },
        { "KeypadEnter", { Qt::Key_Enter, Qt::KeypadModifier } },
        { "Tab", { Qt::Key_Tab, Qt::NoModifier } },
        { "Backtab", { Qt::Key_Tab, Qt::ShiftModifier } },
        { "Space", { Qt::Key_Space, Qt::NoModifier } },
        { "Left", { Qt::Key_Left, Qt::NoModifier } },
        { "Right", { Qt::Key_Right, Qt::NoModifier } },
        { "Up", { Qt::Key_Up, Qt::NoModifier } },
        { "Down", { Qt::Key_Down, Qt::NoModifier } },
        { "Home", { Qt::Key_Home, Qt::NoModifier } },
        { "End", { Qt::Key_End, Qt::NoModifier } },
        { "PageUp", { Qt::Key_PageUp, Qt::NoModifier } },
        { "PageDown", { Qt::Key_PageDown, Qt::NoModifier } },
    };
    return keys;
}

// Runs the script from the event loop, so that an action's message box (a nested loop)
// can be dumped and closed by the next action while the first is still under way.
class Replay : public QObject {
public:
    Replay(TForm1& window, QStringList actions, QFile& out)
        : w_(window)
        , actions_(std::move(actions))
        , out_(out) {
        qApp->installEventFilter(this);
    }

    void Start() {
        Write();
        QTimer::singleShot(0, this, [this] { Poll(); });
    }

    [[nodiscard]] bool Failed() const { return failed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            ++shown_;
        return false;
    }

private:
    void Poll() {
        QTimer::singleShot(0, this, [this] { Poll(); });
        if (activating_)
            return;
        QMessageBox* box = OpenMessageBox();
        if (!pending_ && next_ == actions_.size()) {
            // The script is done: close what is left open, then stop.
            if (box)
                box->done(QMessageBox::Ok);
            else if (running_ == 0)
                QApplication::quit();
            return;
        }
        // An action done while a box was open and left it open (not the page's way, so the
        // dumps differ already) ends too.
        const bool settled = box ? shown_ != shownDumped_ || returned_ : running_ == 0;
        if (!settled)
            return;
        if (pending_) {
            if (box && pressed_) {
                // The user lets go of the button while the box is open: the window, blocked,
                // never sees it.
                QTest::mouseRelease(pressed_, Qt::LeftButton);
                pressed_ = nullptr;
            }
            if (!box)
                Activate();
            Write();
            pending_ = false;
            shownDumped_ = shown_;
        }
        if (next_ == actions_.size())
            return;
        pending_ = true;
        ++running_;
        returned_ = false;
        Do(actions_[next_++]);
        returned_ = true;
        --running_;
    }

    // A window manager gives the window back its activation when a message box closes;
    // the offscreen platform does not.
    void Activate() {
        if (QApplication::activeWindow() == &w_)
            return;
        activating_ = true;
        w_.activateWindow();
        if (!QTest::qWaitForWindowActive(&w_))
            std::fputs("the window did not become active\n", stderr);
        activating_ = false;
    }

    void Write() {
        out_.write(QStringLiteral("# %1 %2\n")
                       .arg(next_)
                       .arg(next_ == 0 ? QStringLiteral("start") : actions_[next_ - 1])
                       .toUtf8());
        out_.write(Dump(w_).toUtf8());
        out_.flush();
    }

    void Do(const QString& action) {
        const QString verb = action.section(' ', 0, 0);
        const QString rest = action.section(' ', 1);
        Ui::TForm1& ui = w_.ui;
        QWidget* named = w_.findChild<QWidget*>(rest);
        // An open message box has the keyboard, though offscreen the window keeps its focus.
        QWidget* focus = OpenMessageBox();
        if (!focus)
            focus = QApplication::focusWidget();
        if (verb == "series" || verb == "size") {
            QComboBox* list = verb == "series" ? ui.ProfilType : ui.ProfilNumber;
            if (!list->isEnabled())
                return;
            // A message box that the click's focus change brings up takes the click.
            const int before = shown_;
            list->setFocus(Qt::MouseFocusReason);
            if (shown_ != before)
                return;
            list->setCurrentIndex(rest.toInt());
            emit list->activated(rest.toInt());
        } else if ((verb == "click" || verb == "box") && named) {
            pressed_ = named;
            QTest::mousePress(named, Qt::LeftButton);
            if (pressed_)
                QTest::mouseRelease(named, Qt::LeftButton);
            pressed_ = nullptr;
        } else if (verb == "type") {
            TypeText(focus ? focus : &w_, rest);
        } else if (verb == "key" && Keys().contains(rest)) {
            const auto& [key, modifiers] = Keys().at(rest);
            QTest::keyClick(focus ? focus : &w_, key, modifiers);
        } else if (verb == "close") {
            if (QMessageBox* box = OpenMessageBox()) {
                QWidget* button = QApplication::focusWidget();
                QTest::keyClick(button && box->isAncestorOf(button) ? button : box, Qt::Key_Return);
            }
        } else {
            std::fprintf(stderr, "unknown action: %s\n", qPrintable(action));
            failed_ = true;
        }
    }

    TForm1& w_;
    QStringList actions_;
    QFile& out_;
    qsizetype next_ = 0;
    int running_ = 0;
    int shown_ = 0;
    int shownDumped_ = 0;
    bool pending_ = false;
    // The last action begun has returned.
    bool returned_ = false;
    // The control pressed, until the mouse button is let go.
    QWidget* pressed_ = nullptr;
    bool activating_ = false;
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: window_walk_probe SCRIPT DUMP\n", stderr);
        return 2;
    }
    QFile script(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)
        || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fputs("cannot read the script or write the dump\n", stderr);
        return 2;
    }
    QStringList actions = QString::fromUtf8(script.readAll()).split('\n');
    actions.removeAll(QString());
    TemporaryWorkingDirectory directory;
    QFile::copy(QStringLiteral(ZELMORA_TABLE_FILE), QDir(directory.Path()).filePath("kalbor.klb"));
    auto window = std::make_unique<TForm1>();
    // The page in a browser tab has no Close button, so Tab passes it by there.
    window->ui.CloseButton->hide();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 1;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return 1;
    Replay replay(*window, std::move(actions), out);
    replay.Start();
    QApplication::exec();
    return replay.Failed() ? 1 : 0;
}
