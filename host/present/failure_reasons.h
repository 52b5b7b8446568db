// Why a run fails, told on standard error and kept for a person who cannot read it there.
#pragma once
#include <string>
#include <vector>

namespace host::present {

// Any thread: "maze: REASON" on standard error, and the reason kept, in the order told.
void tell_reason(const std::string& reason);
std::vector<std::string> reasons_told();
// Whether nobody is there to read standard error: neither it nor the process's controlling
// terminal is a terminal, as when a desktop's menu starts the program.
bool standard_error_unread();

}  // namespace host::present
