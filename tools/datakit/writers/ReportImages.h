// The pictures of the report frame ("REPORT" on the texture "REPORT": the
// frame, page buttons, header, selection tree and its scroll bar) and of the
// report book's frame ("REPOREPO" on "REPOREPO": page buttons, period box,
// arrows and list, check boxes, icon rows, scroll bars). Each picture is a
// flat colour of its own, so that a pixel read back from the screen tells
// which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

struct SheetPicture;

// A button's up, down and over pictures (and a disabled one when named),
// down darker and over lighter than up.
void add_report_button(std::vector<SheetPicture>& out, const std::string& up, const std::string& down,
                       const std::string& over, const char* disabled, int w, int h, uint32_t colour);
// The report screens' list scroll bar: the track and the thumb's pieces by
// state, their colours moved by `tint`.
void add_report_scroll_bar(std::vector<SheetPicture>& out, uint32_t tint);

inline constexpr int report_sheet_width = 1024, report_sheet_height = 1024;
inline constexpr int repo_repo_sheet_width = 512, repo_repo_sheet_height = 512;

std::vector<ImageRow> report_rows();
uint32_t report_colour(const std::string& name);
std::vector<uint32_t> report_sheet();

std::vector<ImageRow> repo_repo_rows();
uint32_t repo_repo_colour(const std::string& name);
std::vector<uint32_t> repo_repo_sheet();

}  // namespace writers
