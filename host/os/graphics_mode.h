// The session's graphics mode: when it may be set, the record it was set with, and who hears
// that the program leaves it.
#pragma once
#include "os/vio.h"

namespace host {

// Whether a mode record asks for a graphics mode; VioSetMode hands those to set_graphics_mode.
bool is_graphics_record(const VIOMODEINFO& mode);
// Sets the 640 x 480 x 16 mode when the presenter in use can show it now: the adapter as
// after a mode set (registers, palette, colours, cleared planes). VIO_MODE_REFUSED otherwise.
uint16_t set_graphics_mode(const VIOMODEINFO& mode);
// A text mode is set: the graphics mode, if on, ends; the presenter and then the listener,
// if any, hear of it on this thread while the adapter still holds the picture.
void end_graphics_mode();
void set_graphics_end_listener(void (*listener)());

// Any thread.
bool graphics_mode_on();
// The record the graphics mode was last set with (length 34).
VIOMODEINFO graphics_mode_record();

}  // namespace host
