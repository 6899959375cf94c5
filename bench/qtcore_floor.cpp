// The least a Qt Core command-line program costs to start and end: loading Qt Core and
// constructing the application object. zelmora_calc_bench holds zelmora-calc against it.
#include <QCoreApplication>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    return 0;
}
