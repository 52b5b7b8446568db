// The mark built into every presenter's module: the program's version and the interface.
#include "present/presenter_module.h"

extern "C" {
[[gnu::visibility("default")]] extern const host::present::ModuleStamp maze_module_stamp;
const host::present::ModuleStamp maze_module_stamp = {host::present::MODULE_INTERFACE,
                                                      MAZE_VERSION};
}
