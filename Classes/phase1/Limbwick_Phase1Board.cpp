// The first treatment scene's injury board. For now it holds the tool tray only.

#include "phase1/Limbwick_Phase1.hpp"

void Limbwick_Phase1::Injury_Create() {
    tools.stoneDone = 0;
    tools.needleDone = 0;
    tools.thornCarried = 0;
    tools.threadsCut = 0;
    toolPage = 1;
    addToolTray();
}
