#pragma once

// Qt's own words in its dialogs (save, print) in Persian, as the window speaks, where the
// system has Qt's Persian translation. Loaded the first time a dialog is built, not at
// start; later calls do nothing.
void LoadDialogTranslation();
