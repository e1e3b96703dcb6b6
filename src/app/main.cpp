/*
 * Starts the application and returns 1 without calling exec() if initInstance() fails.
 */
#include "app/KovApp.h"

int main(int argc, char* argv[]) {
    brellion::CKovApp app(argc, argv);
    if (!app.initInstance()) return 1;
    return app.exec();
}
