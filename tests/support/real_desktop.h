#pragma once

#include "app/app_delegate.h"
#include "app/desktop_services.h"
#include "store/data_folder.h"

namespace wendle::test {

// The real desktop services for a test's delegate, on the session bus the test run has, and
// handed to it. desktop must outlive the delegate.
inline void provideRealDesktop(AppServices& services, DesktopServices& desktop) {
    desktop = realDesktopServices(dataFolderIn(services.dataRoot), *services.clock,
                                  *services.scheduler, services.disk);
    services.desktop = &desktop;
}

} // namespace wendle::test
