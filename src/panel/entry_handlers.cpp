#include "app/main_window.h"
#include "panel/number_text.h"

namespace {

std::string TextOf(const QLineEdit* box) {
    return box->text().toStdString();
}

} // namespace

QLineEdit* TForm1::EntryEdit(EntryBox box) const {
    switch (box) {
        case EntryBox::Dist:
            return ui.DistEditBox;
        case EntryBox::HorB:
            return ui.HorBBox;
        case EntryBox::HorT:
            return ui.HorTBox;
        case EntryBox::HorD:
            return ui.HorDBox;
        case EntryBox::VerH:
            return ui.VerHBox;
        case EntryBox::VerT:
            return ui.VerTBox;
        case EntryBox::VerD:
            return ui.VerDBox;
    }
    return nullptr;
}

// The member of the section state that a box edits.
static double SectionState::*EntryValue(EntryBox box) {
    switch (box) {
        case EntryBox::Dist:
            return &SectionState::AxisDist;
        case EntryBox::HorB:
            return &SectionState::HorPlateB;
        case EntryBox::HorT:
            return &SectionState::HorPlateT;
        case EntryBox::HorD:
            return &SectionState::HorPlateD;
        case EntryBox::VerH:
            return &SectionState::VerPlateH;
        case EntryBox::VerT:
            return &SectionState::VerPlateT;
        case EntryBox::VerD:
            return &SectionState::VerPlateD;
    }
    return &SectionState::AxisDist;
}

void TForm1::EntryClick(EntryBox box) {
    EntryEdit(box)->selectAll();
}

void TForm1::VerHBoxEnter() {
    State.VerPlateHOnEnter = ReadNumber(TextOf(ui.VerHBox));
}

void TForm1::EntryKeyPress(EntryBox box, char& key) {
    if (key != '\r')
        return;
    ApplyEntry(box);
    key = '\0';
}

void TForm1::EntryExit(EntryBox box) {
    // The axis distance is taken again only when the box no longer shows it.
    if (box == EntryBox::Dist && TextOf(ui.DistEditBox) == FormatNumber(State.AxisDist))
        return;
    ApplyEntry(box);
}

void TForm1::ApplyEntry(EntryBox box) {
    QLineEdit* edit = EntryEdit(box);
    const double value = ReadNumber(TextOf(edit));
    SectionState& s = State;

    double& member = s.*EntryValue(box);
    // The axis distance is never less than the flange width.
    member = box == EntryBox::Dist && !(value > s.Profil.B) ? s.Profil.B : value;
    const double stored = member;
    edit->setText(QString::fromStdString(FormatNumber(stored)));

    switch (box) {
        case EntryBox::Dist:
            break;
        case EntryBox::HorB:
        case EntryBox::HorT:
            if (s.HorPlateB > 0 && s.HorPlateT > 0)
                s.HorPlateFlags |= HorReady;
            else
                s.HorPlateFlags &= ~HorReady;
            break;
        case EntryBox::HorD:
            s.HorDAuto = 0;
            break;
        case EntryBox::VerH:
        case EntryBox::VerT:
            s.VerPlateOn = s.VerPlateH > 0 && s.VerPlateT > 0 ? 1 : 0;
            if (box == EntryBox::VerH && s.VerPlateH != s.VerPlateHOnEnter) {
                const double clearHeight = s.Profil.H - 2 * s.Profil.Tf;
                if (s.VerPlateH < clearHeight)
                    s.VerHAuto = 0;
                else if (s.VerPlateH > clearHeight)
                    s.VerHAuto = 1;
            }
            break;
        case EntryBox::VerD:
            s.VerDAuto = 0;
            break;
    }

    if (box == EntryBox::HorB)
        s.LastPlateEdited = 1;
    else if (box == EntryBox::VerH)
        s.LastPlateEdited = 2;

    UpdateSection();
}
