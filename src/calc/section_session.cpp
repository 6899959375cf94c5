#include "calc/section_session.h"

#include "catalogue/profile_selection.h"
#include "panel/number_text.h"
#include "section/section_properties.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace {

// The seven entry boxes in focus order, and the four check boxes.
enum class Box { Dist, HorB, HorT, HorD, VerH, VerT, VerD };
enum class Check { HorPlates, HorTop, HorBottom, VerPlates };

constexpr std::array<const char*, 3> SeriesNames { "INP", "IPE", "IPB" };

// Ends the replay where the window's action would end.
struct FaultStop {
    ArithmeticFault Fault;
};

double SectionState::*BoxValue(Box box) {
    switch (box) {
        case Box::Dist:
            return &SectionState::AxisDist;
        case Box::HorB:
            return &SectionState::HorPlateB;
        case Box::HorT:
            return &SectionState::HorPlateT;
        case Box::HorD:
            return &SectionState::HorPlateD;
        case Box::VerH:
            return &SectionState::VerPlateH;
        case Box::VerT:
            return &SectionState::VerPlateT;
        case Box::VerD:
            return &SectionState::VerPlateD;
    }
    return &SectionState::AxisDist;
}

// An entry box's text. A number the window writes into a box is formatted only when
// something reads the box again, which most never do.
class BoxText {
public:
    void Set(std::string text) {
        text_ = std::move(text);
        shown_.reset();
    }
    void Show(double value) { shown_ = value; }
    [[nodiscard]] std::string Read() const { return shown_ ? FormatNumber(*shown_) : text_; }

private:
    std::string text_;
    std::optional<double> shown_;
};

// The controls' states and texts and the handlers, as the window has them.
class WindowReplica {
public:
    WindowReplica(ProfileTableFile& table, SectionState& state)
        : table_(table)
        , s_(state) {
        for (BoxText& text : texts_)
            text.Set("0.00");
    }

    void FormCreate() {
        seriesPosition_ = 0;
        sizePosition_ = 0;
        LoadProfil();
        UpdateSection();
    }

    // User actions.
    void ChooseSeries(int position) {
        MoveFocus(std::nullopt);
        // The size list still holds the previous series' sizes.
        const long previousSize = CurrentSize();
        seriesPosition_ = position;
        const std::span<const int> sizes = SizeList(position);
        if (!sizes.empty())
            sizePosition_ = SizePositionAfterSeriesChange(sizes, previousSize);
        LoadProfil();
        UpdateSection();
    }

    void ChooseSize(int size) {
        MoveFocus(std::nullopt);
        const std::span<const int> sizes = SizeList(seriesPosition_);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (sizes[i] == size)
                sizePosition_ = static_cast<int>(i);
        }
        LoadProfil();
        UpdateSection();
    }

    void ClickDoubleButton() {
        MoveFocus(std::nullopt);
        if (isDouble_)
            return;
        isDouble_ = true;
        DoubleButtonClick();
    }

    void ClickCheckBox(Check box) {
        MoveFocus(std::nullopt);
        Checked(box) = !Checked(box);
        RunClickHandler(box);
    }

    // Clicks into the box, replaces its text by the typed one, presses Enter.
    void TypeAndEnter(Box box, const std::string& typed) {
        MoveFocus(box);
        Text(box).Set(typed);
        ApplyEntry(box);
    }

    [[nodiscard]] bool ProfileFound() const { return profileFound_; }

private:
    BoxText& Text(Box box) { return texts_[static_cast<std::size_t>(box)]; }
    bool& Checked(Check box) { return checked_[static_cast<std::size_t>(box)]; }

    [[nodiscard]] long CurrentSize() const {
        const std::span<const int> sizes = SizeList(seriesPosition_);
        const auto position = static_cast<std::size_t>(sizePosition_);
        return position < sizes.size() ? sizes[position] : 0;
    }

    // The focus leaves a box before anything else happens; entering the height box notes
    // the value it shows.
    void MoveFocus(std::optional<Box> to) {
        if (focus_ == to)
            return;
        const std::optional<Box> from = focus_;
        focus_ = to;
        if (from)
            EntryExit(*from);
        if (to == Box::VerH)
            s_.VerPlateHOnEnter = ReadNumber(Text(Box::VerH).Read());
    }

    void LoadProfil() {
        ProfilData& p = s_.Profil;
        const auto series = static_cast<std::size_t>(seriesPosition_);
        profileFound_ = series < SeriesNames.size()
            && table_.Find(SeriesNames[series], static_cast<std::int32_t>(CurrentSize()), p);
        if (!profileFound_)
            return;
        if (isDouble_) {
            s_.AxisDist = DoubleAxisDist(p.B, p.A, p.Ix, p.Iy);
            Text(Box::Dist).Show(s_.AxisDist);
        }
    }

    void UpdateSection() {
        const SectionRulesOutcome outcome = ApplySectionRules(s_, isDouble_);
        const auto show = [this](Box box, const std::optional<double>& value) {
            if (value)
                Text(box).Show(*value);
        };
        show(Box::HorD, outcome.Boxes.HorDBox);
        show(Box::HorB, outcome.Boxes.HorBBox);
        show(Box::VerH, outcome.Boxes.VerHBox);
        show(Box::VerD, outcome.Boxes.VerDBox);
        if (outcome.Fault != ArithmeticFault::None)
            throw FaultStop { outcome.Fault };
    }

    void DoubleButtonClick() {
        const ProfilData& p = s_.Profil;
        s_.AxisDist = DoubleAxisDist(p.B, p.A, p.Ix, p.Iy);
        Text(Box::Dist).Show(s_.AxisDist);
        UpdateSection();
    }

    // Sets a check box from a handler; its own handler runs nested when the state changes.
    void SetChecked(Check box, bool checked) {
        if (Checked(box) == checked)
            return;
        Checked(box) = checked;
        RunClickHandler(box);
    }

    void RunClickHandler(Check box) {
        switch (box) {
            case Check::HorPlates:
                HorPlatesClick();
                break;
            case Check::HorTop:
                HorPlateBoxClick(Check::HorTop, HorTop);
                break;
            case Check::HorBottom:
                HorPlateBoxClick(Check::HorBottom, HorBottom);
                break;
            case Check::VerPlates:
                VerPlatesClick();
                break;
        }
    }

    void FillPlateBox(Box box, double value) {
        if (value == 0)
            Text(box).Set("0.00");
        else
            Text(box).Show(value);
    }

    void HorPlatesClick() {
        if (Checked(Check::HorPlates)) {
            SetChecked(Check::HorTop, true);
            SetChecked(Check::HorBottom, true);
            FillPlateBox(Box::HorB, s_.HorPlateB);
            FillPlateBox(Box::HorT, s_.HorPlateT);
            FillPlateBox(Box::HorD, s_.HorPlateD);
            s_.HorPlateFlags = s_.HorPlateB > 0 && s_.HorPlateT > 0 ? HorTop | HorBottom | HorReady
                                                                    : HorTop | HorBottom;
            s_.LastPlateEdited = 1;
        } else {
            SetChecked(Check::HorTop, false);
            SetChecked(Check::HorBottom, false);
            s_.HorPlateFlags = 0;
        }
        UpdateSection();
    }

    void HorPlateBoxClick(Check box, int bit) {
        if (!Checked(Check::HorTop) && !Checked(Check::HorBottom))
            SetChecked(Check::HorPlates, false);
        else if (Checked(box))
            s_.HorPlateFlags |= bit;
        else
            s_.HorPlateFlags ^= bit;
        UpdateSection();
    }

    void VerPlatesClick() {
        if (Checked(Check::VerPlates)) {
            FillPlateBox(Box::VerH, s_.VerPlateH);
            FillPlateBox(Box::VerT, s_.VerPlateT);
            FillPlateBox(Box::VerD, s_.VerPlateD);
            s_.VerPlateOn = s_.VerPlateH > 0 && s_.VerPlateT > 0 ? 1 : 0;
            s_.LastPlateEdited = 2;
        } else {
            s_.VerPlateOn = 0;
        }
        UpdateSection();
    }

    void EntryExit(Box box) {
        if (box == Box::Dist && Text(Box::Dist).Read() == FormatNumber(s_.AxisDist))
            return;
        ApplyEntry(box);
    }

    void ApplyEntry(Box box) {
        const double value = ReadNumber(Text(box).Read());
        double& member = s_.*BoxValue(box);
        member = box == Box::Dist && !(value > s_.Profil.B) ? s_.Profil.B : value;
        Text(box).Show(member);

        switch (box) {
            case Box::Dist:
                break;
            case Box::HorB:
            case Box::HorT:
                if (s_.HorPlateB > 0 && s_.HorPlateT > 0)
                    s_.HorPlateFlags |= HorReady;
                else
                    s_.HorPlateFlags &= ~HorReady;
                break;
            case Box::HorD:
                s_.HorDAuto = 0;
                break;
            case Box::VerH:
            case Box::VerT:
                s_.VerPlateOn = s_.VerPlateH > 0 && s_.VerPlateT > 0 ? 1 : 0;
                if (box == Box::VerH && s_.VerPlateH != s_.VerPlateHOnEnter) {
                    const double clearHeight = s_.Profil.H - 2 * s_.Profil.Tf;
                    if (s_.VerPlateH < clearHeight)
                        s_.VerHAuto = 0;
                    else if (s_.VerPlateH > clearHeight)
                        s_.VerHAuto = 1;
                }
                break;
            case Box::VerD:
                s_.VerDAuto = 0;
                break;
        }

        if (box == Box::HorB)
            s_.LastPlateEdited = 1;
        else if (box == Box::VerH)
            s_.LastPlateEdited = 2;

        UpdateSection();
    }

    ProfileTableFile& table_;
    SectionState& s_;
    int seriesPosition_ = -1;
    int sizePosition_ = -1;
    bool isDouble_ = false;
    bool profileFound_ = false;
    std::array<bool, 4> checked_ {};
    std::array<BoxText, 7> texts_;
    // No box has the focus at start: they are all disabled.
    std::optional<Box> focus_;
};

int SeriesPosition(const std::string& series) {
    for (std::size_t i = 0; i < SeriesNames.size(); ++i) {
        if (series == SeriesNames[i])
            return static_cast<int>(i);
    }
    return -1;
}

// The profile as the user chooses it: start-up, then the series, then the size. The first
// two load profiles on the way, and with a table that lacks them the window computes with
// no profile and reports a fault; the user carries on, and the size chosen next replaces
// all they wrote. So only the size's computation may end the case.
void ChooseProfile(const CalcCase& calc, WindowReplica& window) {
    const auto carryOn = [](auto action) {
        try {
            action();
        } catch (const FaultStop&) { }
    };
    carryOn([&] { window.FormCreate(); });
    carryOn([&] { window.ChooseSeries(SeriesPosition(calc.Choice.Series)); });
    try {
        window.ChooseSize(calc.Choice.Size);
    } catch (const FaultStop&) {
        // Computing without the profile fails; what counts is that the table lacks it.
        if (window.ProfileFound())
            throw;
    }
}

void ReplayActions(const CalcCase& calc, WindowReplica& window) {
    ChooseProfile(calc, window);
    if (!window.ProfileFound())
        return;

    if (calc.IsDouble) {
        window.ClickDoubleButton();
        if (calc.AxisDistance)
            window.TypeAndEnter(Box::Dist, *calc.AxisDistance);
    }

    const bool plates = calc.Plates != HorizontalPlates::None;
    if (plates) {
        window.ClickCheckBox(Check::HorPlates);
        if (calc.Plates == HorizontalPlates::TopOnly)
            window.ClickCheckBox(Check::HorBottom);
        else if (calc.Plates == HorizontalPlates::BottomOnly)
            window.ClickCheckBox(Check::HorTop);
        window.TypeAndEnter(Box::HorB, calc.HorPlate.Size);
        window.TypeAndEnter(Box::HorT, calc.HorPlate.Thickness);
    }
    if (calc.Sides) {
        window.ClickCheckBox(Check::VerPlates);
        window.TypeAndEnter(Box::VerH, calc.Sides->Size);
        window.TypeAndEnter(Box::VerT, calc.Sides->Thickness);
    }
    if (plates && calc.Sides && calc.LastEdited == LastEditedGroup::Horizontal)
        window.TypeAndEnter(Box::HorB, calc.HorPlate.Size);

    if (calc.PlateDistance)
        window.TypeAndEnter(Box::HorD, *calc.PlateDistance);
    if (calc.SideDistance)
        window.TypeAndEnter(Box::VerD, *calc.SideDistance);
}

} // namespace

ReplayResult ReplayCase(const CalcCase& calc, ProfileTableFile& table, SectionState& state) {
    WindowReplica window(table, state);
    try {
        ReplayActions(calc, window);
    } catch (const FaultStop& stop) {
        return { ReplayStatus::Fault, stop.Fault };
    }
    if (!window.ProfileFound())
        return { ReplayStatus::ProfileMissing, ArithmeticFault::None };
    return {};
}
