// The session's graphics mode: when it may be set, the record it was set with, and the
// screenshot written when the program leaves it.
#pragma once
#include <string>

#include "os/vio.h"
#include "present/presenter.h"

namespace host {

// The presenter that decides whether the graphics mode can be shown (none: it cannot).
void set_graphics_presenter(GraphicsPresenter* presenter);

// Whether a mode record asks for a graphics mode; VioSetMode hands those to set_graphics_mode.
bool is_graphics_record(const VIOMODEINFO& mode);
// Sets the 640 x 480 x 16 mode when the presenter can show it now: the adapter as after a
// mode set (registers, palette, colours, cleared planes). VIO_MODE_REFUSED otherwise.
uint16_t set_graphics_mode(const VIOMODEINFO& mode);
// A text mode is set: the graphics mode, if on, ends, and the screenshot is written.
void end_graphics_mode();

// Any thread.
bool graphics_mode_on();
// The record the graphics mode was last set with (length 34).
VIOMODEINFO graphics_mode_record();

// Where the screen is written, as an indexed PNG, when the program leaves the graphics
// mode ("": nowhere).
void set_screenshot_path(const std::string& path);
// Whether a screenshot could not be written; the reason has gone to standard error.
bool screenshot_failed();

}  // namespace host
