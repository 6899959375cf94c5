#pragma once

// Puts a window of the main window's (details, column check) where DetailsFramePlacement
// says, on the main window's screen.

class QWidget;
class TForm1;

void PlaceBesideMainWindow(QWidget& window, const TForm1& form);
