#include "app/main_window.h"
#include "support/gui_fixture.h"

#include <QTest>

// Drives the arrangement and plate options through the real controls and follows every
// recomputation they set off.
class OptionHandlersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void horizontalGroupChains_data();
    void horizontalGroupChains();
    void nestedComputationsSeeTheStateOfTheirMoment();
    void groupOnShowsStoredSizes();
    void verticalGroup();
    void radioButtons();

private:
    std::unique_ptr<WindowFixture> f;
    TForm1* w = nullptr;
    std::vector<int> flagsSeen;
    void Watch() {
        flagsSeen.clear();
        w->UpdateSectionObserver
            = [this](const SectionState& s) { flagsSeen.push_back(s.HorPlateFlags); };
    }
};

void OptionHandlersTest::init() {
    f = std::make_unique<WindowFixture>();
    w = f->window.get();
    ChooseListItem(w->ui.ProfilNumber, "200");
}

void OptionHandlersTest::cleanup() {
    QVERIFY(f->messages.Texts.isEmpty());
    f.reset();
}

namespace {

// What the user does, in order, before the action under test.
enum class Setup { None, GroupOn, GroupOnTopOnly, GroupOnBottomOnly };

} // namespace

void OptionHandlersTest::horizontalGroupChains_data() {
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QList<int>>("flagsPerComputation");
    QTest::addColumn<bool>("groupOn");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("bottom");

    QTest::newRow("check HorPlates")
        << int(Setup::None) << "HorPlates" << QList<int> { 1, 3, 3 } << true << true << true;
    QTest::newRow("uncheck HorPlates, both plates")
        << int(Setup::GroupOn) << "HorPlates" << QList<int> { 2, 2, 0 } << false << false << false;
    QTest::newRow("uncheck HorPlates, top only") << int(Setup::GroupOnTopOnly) << "HorPlates"
                                                 << QList<int> { 1, 0 } << false << false << false;
    QTest::newRow("uncheck top, bottom stays")
        << int(Setup::GroupOn) << "HorPlatesTop" << QList<int> { 2 } << true << false << true;
    QTest::newRow("uncheck bottom, top stays")
        << int(Setup::GroupOn) << "HorPlatesBot" << QList<int> { 1 } << true << true << false;
    QTest::newRow("check top again") << int(Setup::GroupOnBottomOnly) << "HorPlatesTop"
                                     << QList<int> { 3 } << true << true << true;
    QTest::newRow("uncheck the last plate box") << int(Setup::GroupOnTopOnly) << "HorPlatesTop"
                                                << QList<int> { 0, 0 } << false << false << false;
}

void OptionHandlersTest::horizontalGroupChains() {
    QFETCH(int, setup);
    QFETCH(QString, clicked);
    QFETCH(QList<int>, flagsPerComputation);
    QFETCH(bool, groupOn);
    QFETCH(bool, top);
    QFETCH(bool, bottom);

    if (setup != int(Setup::None))
        ClickControl(w->ui.HorPlates);
    if (setup == int(Setup::GroupOnTopOnly))
        ClickControl(w->ui.HorPlatesBot);
    if (setup == int(Setup::GroupOnBottomOnly))
        ClickControl(w->ui.HorPlatesTop);

    Watch();
    ClickControl(w->findChild<QWidget*>(clicked));
    QCOMPARE(QList<int>(flagsSeen.begin(), flagsSeen.end()), flagsPerComputation);
    QCOMPARE(w->ui.HorPlates->isChecked(), groupOn);
    QCOMPARE(w->ui.HorPlatesTop->isChecked(), top);
    QCOMPARE(w->ui.HorPlatesBot->isChecked(), bottom);
    for (QWidget* control : QList<QWidget*> { w->ui.HorB, w->ui.HorBBox, w->ui.HorBMe, w->ui.HorT,
             w->ui.HorTBox, w->ui.HorTMe, w->ui.HorD, w->ui.HorDBox, w->ui.HorDMe,
             w->ui.HorPlatesTop, w->ui.HorPlatesBot })
        QCOMPARE(control->isEnabled(), groupOn);
    if (!groupOn)
        QCOMPARE(w->State.HorPlateFlags, 0);
}

void OptionHandlersTest::nestedComputationsSeeTheStateOfTheirMoment() {
    // With sizes set, switching the group on computes first with the top plate alone and
    // not ready, then with both not ready, and last with both plates in.
    ClickControl(w->ui.HorPlates);
    TypeAndEnter(w->ui.HorBBox, "12");
    TypeAndEnter(w->ui.HorTBox, "1");
    ClickControl(w->ui.HorPlates);
    QCOMPARE(w->ui.ProfilIx->text(), QStringLiteral("Ix = 2000 Cm"));
    Watch();
    ClickControl(w->ui.HorPlates);
    QCOMPARE(QList<int>(flagsSeen.begin(), flagsSeen.end()), (QList<int> { 1, 3, 7 }));
    QCOMPARE(w->ui.ProfilIx->text(), QStringLiteral("Ix = 4648 Cm"));
    QCOMPARE(w->State.LastPlateEdited, 1);
}

void OptionHandlersTest::groupOnShowsStoredSizes() {
    ClickControl(w->ui.HorPlates);
    QCOMPARE(w->State.HorPlateFlags, 3);
    for (QLineEdit* box : { w->ui.HorBBox, w->ui.HorTBox, w->ui.HorDBox })
        QCOMPARE(box->text(), QStringLiteral("0.00"));
    TypeAndEnter(w->ui.HorBBox, "20");
    TypeAndEnter(w->ui.HorTBox, "1");
    QCOMPARE(w->State.HorPlateFlags, 7);
    ClickControl(w->ui.HorPlates);
    QCOMPARE(w->ui.HorBBox->text(), QStringLiteral("20.00"));
    QCOMPARE(w->ui.ProfilH->text(), QStringLiteral("H= 20.0 Cm"));

    // Switching on again always checks both plates, whatever was chosen before.
    ClickControl(w->ui.HorPlates);
    QCOMPARE(w->ui.HorBBox->text(), QStringLiteral("20.00"));
    QCOMPARE(w->ui.HorTBox->text(), QStringLiteral("1.00"));
    QCOMPARE(w->ui.HorDBox->text(), QStringLiteral("10.50"));
    QCOMPARE(w->State.HorPlateFlags, 7);
    QCOMPARE(w->ui.ProfilH->text(), QStringLiteral("H= 22.0 Cm"));
}

void OptionHandlersTest::verticalGroup() {
    const QList<QWidget*> group { w->ui.VerH, w->ui.VerHBox, w->ui.VerHMe, w->ui.VerT,
        w->ui.VerTBox, w->ui.VerTMe, w->ui.VerD, w->ui.VerDBox, w->ui.VerDMe };
    Watch();
    ClickControl(w->ui.VerPlates);
    QCOMPARE(flagsSeen.size(), 1u);
    for (QWidget* control : group)
        QVERIFY(control->isEnabled());
    QCOMPARE(w->State.VerPlateOn, 0);
    QCOMPARE(w->State.LastPlateEdited, 2);

    TypeAndEnter(w->ui.VerHBox, "25");
    TypeAndEnter(w->ui.VerTBox, "1");
    QCOMPARE(w->State.VerPlateOn, 1);
    QCOMPARE(w->ui.ProfilIy->text(), QStringLiteral("Iy = 1666 Cm"));

    ClickControl(w->ui.HorPlates); // LastPlateEdited becomes 1
    ClickControl(w->ui.VerPlates);
    QCOMPARE(w->State.VerPlateOn, 0);
    QCOMPARE(w->State.LastPlateEdited, 1);
    for (QWidget* control : group)
        QVERIFY(!control->isEnabled());
    QCOMPARE(w->ui.ProfilIy->text(), QStringLiteral("Iy = 150 Cm"));

    ClickControl(w->ui.VerPlates);
    QCOMPARE(w->ui.VerHBox->text(), QStringLiteral("25.00"));
    QCOMPARE(w->ui.VerTBox->text(), QStringLiteral("1.00"));
    QCOMPARE(w->ui.VerDBox->text(), QStringLiteral("5.50"));
    QCOMPARE(w->State.VerPlateOn, 1);
    QCOMPARE(w->State.LastPlateEdited, 2);
}

void OptionHandlersTest::radioButtons() {
    Watch();
    ClickControl(w->ui.SingleButton); // already checked: runs nothing
    QVERIFY(flagsSeen.empty());

    ClickControl(w->ui.DoubleButton);
    QCOMPARE(flagsSeen.size(), 1u);
    for (QWidget* control :
        QList<QWidget*> { w->ui.DistValue, w->ui.DistValueMe, w->ui.DistEditBox })
        QVERIFY(control->isEnabled());
    // sqrt(4 * (2000 - 150) / 30) = 15.705...
    QCOMPARE(w->ui.DistEditBox->text(), QStringLiteral("15.71"));
    QVERIFY(qAbs(w->State.AxisDist - 15.7056) < 1e-4);

    TypeAndEnter(w->ui.DistEditBox, "16");
    QCOMPARE(w->ui.ProfilIy->text(), QStringLiteral("Iy = 4140 Cm"));
    ClickControl(w->ui.SingleButton);
    QCOMPARE(w->ui.DistEditBox->text(), QStringLiteral("0.00"));
    QVERIFY(!w->ui.DistEditBox->isEnabled());
    QCOMPARE(w->State.AxisDist, 16.0);

    // Double again: the default replaces the distance typed before.
    ClickControl(w->ui.DoubleButton);
    QCOMPARE(w->ui.DistEditBox->text(), QStringLiteral("15.71"));
}

QTEST_MAIN(OptionHandlersTest)
#include "option_handlers_guitest.moc"
