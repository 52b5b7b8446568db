// The machine's I/O ports: the only device behind them is the VGA adapter.
#include "os/io_port.h"

#include "vga/adapter.h"

void io_out(uint16_t port, uint8_t value) { host::vga::adapter().port_write(port, value); }
