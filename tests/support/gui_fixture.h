#pragma once

#include "catalogue/table_format.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

class QWidget;
class TForm1;

// A fresh working directory for the test's lifetime; the previous one comes back after.
class TemporaryWorkingDirectory {
public:
    TemporaryWorkingDirectory();
    ~TemporaryWorkingDirectory();
    [[nodiscard]] QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// A small table with known profiles: INP 80 and INP 200 (the latter h 20, b 10, tf 1,
// tw 0.5, A 30, Ix 2000, Iy 150), IPE 80 and 200, IPB 100 and 200.
[[nodiscard]] std::vector<RawTable> SmallTables();

// Writes tables as kalbor.klb into the directory.
void WriteTableFile(const QString& directory, const std::vector<RawTable>& tables);

// Answers every message box that comes up while it lives: notes its title and text and
// presses its default button. Without one, a message box would block the test.
class MessageBoxWatcher : public QObject {
    Q_OBJECT

public:
    MessageBoxWatcher();
    QStringList Titles;
    QStringList Texts;

private:
    void Poll();
    QTimer timer_;
};

// A main window built in a temporary working directory that holds SmallTables(), with the
// context menu the program installs.
struct WindowFixture {
    explicit WindowFixture(bool withTable = true);
    ~WindowFixture();
    TemporaryWorkingDirectory directory;
    MessageBoxWatcher messages;
    std::unique_ptr<TForm1> window;
};

// Chooses an item of a drop-down list as a user would (runs its change handler).
void ChooseListItem(QWidget* list, const QString& text);

// Clicks a child control of the window in its centre.
void ClickControl(QWidget* control);

// Types text into the focused box key by key, non-ASCII characters included.
void TypeText(QWidget* box, const QString& text);

// Types text into an entry box (after selecting all it holds) and presses Enter.
void TypeAndEnter(QWidget* box, const QString& text);
