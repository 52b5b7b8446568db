// The video services of the session: mode, text screen, cursor, screen lock and window.
#pragma once
#include <cstdint>

// The mode record, 34 bytes, laid out as the display services expect it.
#pragma pack(push, 1)
struct VIOMODEINFO {
  uint16_t length;      // bytes of the record to read or set (12 or 34)
  uint8_t type;         // bit 0: not monochrome, bit 1: graphics
  uint8_t colour_bits;  // 4 for 16 colours
  uint16_t text_cols;
  uint16_t text_rows;
  uint16_t h_res;
  uint16_t v_res;
  uint8_t format_id;
  uint8_t attr_format;
  uint32_t buffer_addr;
  uint32_t buffer_length;
  uint32_t full_save_length;
  uint32_t partial_save_length;
  uint32_t ext_data_addr;
};

// The text cursor's shape; an attribute of -1 hides the cursor.
struct VIOCURSORINFO {
  uint16_t start_line;
  uint16_t end_line;
  uint16_t width;
  int16_t attr;
};
#pragma pack(pop)
static_assert(sizeof(VIOMODEINFO) == 34);
static_assert(sizeof(VIOCURSORINFO) == 8);

// Mode type bits.
constexpr uint8_t VGMT_OTHER = 0x01;     // not monochrome
constexpr uint8_t VGMT_GRAPHICS = 0x02;  // graphics, not text

// Every service takes the video handle last; the program always passes 0.
uint16_t VioGetMode(VIOMODEINFO* mode, uint16_t handle);
uint16_t VioSetMode(VIOMODEINFO* mode, uint16_t handle);
// Scrolls the rectangle up by `lines` (-1: all of them), filling with the two-byte cell.
uint16_t VioScrollUp(uint16_t top, uint16_t left, uint16_t bottom, uint16_t right, int16_t lines,
                     const uint8_t* cell, uint16_t handle);
uint16_t VioSetCurPos(uint16_t row, uint16_t col, uint16_t handle);
uint16_t VioGetCurPos(uint16_t* row, uint16_t* col, uint16_t handle);
uint16_t VioGetCurType(VIOCURSORINFO* shape, uint16_t handle);
uint16_t VioSetCurType(const VIOCURSORINFO* shape, uint16_t handle);
