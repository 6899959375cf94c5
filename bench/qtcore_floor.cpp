// The least a Qt Core command-line program costs to start and end: loading Qt Core and
// constructing the application object. zelmora_calc_bench shows it beside zelmora-calc,
// which links no Qt, as what leaving Qt out saves.
#include <QCoreApplication>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    return 0;
}
