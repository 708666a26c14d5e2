// The text operations of a font: measuring, one-line drawing with "..." for
// cut texts, aligned lines, word-wrapped text with paging and highlights,
// and centred text boxes. Every size is scaled and rounded on its own.
#include <algorithm>
#include <string>

#include "core/text/CharPtr.h"
#include "core/values/Misc.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/View2D.h"

namespace {

constexpr uint32_t line_feed = 10, blank = 32, tab = 9, underscore = 95, end_of_text = 26;

bool ends_text(uint32_t ch) {
    return ch == 0 || ch == end_of_text;
}

int scaled(double v, float s) {
    return Misc::round(v * double(s));
}

uint32_t char_at(CharPtr p, int upper) {
    uint32_t ch = p.get_char();
    return upper ? code_page_toupper(ch) : ch;
}

}  // namespace

// The scaled advance of a character's glyph, or the space width without one.
int Font::advance_of(uint32_t ch, float sx, FontGlyph** glyph) {
    FontGlyph* g = find_glyph(ch);
    if (glyph) *glyph = g;
    return g ? scaled(g->width, sx) : scaled(space_width, sx);
}

int Font::draw_glyph_quad(FontGlyph* g, int x, int y, int advance, Color colour, int colour_mode,
                          int alpha_mode, int filter_mode, float sy) {
    const int top = y + scaled(g->top, sy);
    return view_2d.draw_quad(int16_t(x), int16_t(top), int16_t(x + advance - 1),
                             int16_t(top + scaled(g->height, sy) - 1), colour, texture, colour_mode,
                             alpha_mode, filter_mode, g->x1, g->y1, g->x2, g->y2, 0);
}

int16_t Font::get_text_width(const char* text, int max_chars, int wrap_width, int upper, float sx) {
    if (!loaded || !text) return 0;
    const int space = scaled(space_width, sx), spacing = scaled(letter_spacing, sx);
    int lines = 1, widest = 0, line = 0, word = 0;
    uint32_t last = 0;
    auto wrap_test = [&] {
        if (wrap_width && line - spacing - 1 > wrap_width - 1) {
            widest = wrap_width;
            line = word;
            ++lines;
        }
    };
    CharPtr p(text);
    for (int n = 0; max_chars < 0 || n < max_chars; ++n, p.next()) {
        const uint32_t ch = char_at(p, upper);
        if (ends_text(ch)) break;
        last = ch;
        wrap_test();
        if (ch == line_feed) {
            widest = std::max(widest, line);
            line = word = 0;
            ++lines;
        } else if (ch == blank) {
            line += space;
            word = 0;
        } else if (ch == tab) {
            line += 8 * space;
            word = 0;
        } else {
            const int advance = advance_of(ch, sx, nullptr);
            line += advance;
            word += advance;
            if (wrap_width && word > wrap_width)
                word = wrap_width;
            else if (word > 0)
                word += spacing;
        }
        line += spacing;
    }
    wrap_test();
    line -= spacing;
    if (last == line_feed) --lines;
    text_lines = lines;
    return int16_t(std::max(widest, line));
}

int Font::get_lines_height(int line_gap, float sy) const {
    return scaled(line_height, sy) * text_lines + scaled(line_gap, sy) * (text_lines - 1);
}

int Font::draw_text(int x, int y, const char* text, Color colour, int clip, int upper, int colour_mode,
                    int alpha_mode, int filter_mode, float sx, float sy) {
    if (!loaded || !text) return x;
    const int screen_right = settings.screen_width - 1;
    bool shortened = false, cut = false;
    int limit = 0;
    if (clip < 0 || clip >= screen_right) {
        clip = screen_right;
    } else if (get_text_width(text, -1, 0, upper, sx) > clip - x + 1) {
        shortened = true;
        limit = std::max(0, clip - 3 * (advance_of('.', sx, nullptr) + scaled(letter_spacing, sx)));
    }
    const int space = scaled(space_width, sx), spacing = scaled(letter_spacing, sx);
    const int start_x = x;
    for (CharPtr p(text); x <= clip; p.next()) {
        const uint32_t ch = char_at(p, upper);
        if (ends_text(ch)) break;
        FontGlyph* g = nullptr;
        const int advance = ch == blank ? space : advance_of(ch, sx, &g);
        if (shortened && (x > limit || ((g || ch == blank) && x + advance - 1 > limit))) {
            cut = true;
            break;
        }
        if (ch == blank) {
            if (x + space - 1 > clip) break;
            x += space;
        } else if (g) {
            touch_glyph(g);
            if (x + advance - 1 > clip) break;
            if (advance > 0)
                draw_glyph_quad(g, x, y, advance, colour, colour_mode, alpha_mode, filter_mode, sy);
            x += advance;
        } else {
            x += ch == tab ? 8 * space : space;
        }
        x += spacing;
    }
    if (cut) {
        const int dots_end =
            draw_text(x, y, "...", colour, -1, upper, colour_mode, alpha_mode, filter_mode, sx, sy);
        help.set_item_text(int16_t(start_x), int16_t(y), int16_t(std::max(clip, dots_end)),
                           int16_t(y + scaled(line_height, sy)), text, nullptr, -1, -1);
    }
    return x - 1;
}

int Font::draw_text_right(int right_x, int y, const char* text, Color colour, int upper, int colour_mode,
                          int alpha_mode, int filter_mode, float sx, float sy) {
    const int start = right_x - get_text_width(text, -1, 0, upper, sx) + 1;
    draw_text(start, y, text, colour, right_x, upper, colour_mode, alpha_mode, filter_mode, sx, sy);
    return start;
}

int Font::draw_text_centered(int x1, int y1, int x2, int y2, const char* text, Color colour, int upper,
                             int colour_mode, int alpha_mode, int filter_mode, float sx, float sy) {
    const int width = get_text_width(text, -1, 0, upper, sx);
    const int x = std::max({x1 + (x2 - x1 - width + 1) / 2, x1, 0});
    const int y = y1 + (y2 - y1 - scaled(line_height, sy) + 1) / 2;
    return draw_text(x, y, text, colour, x2, upper, colour_mode, alpha_mode, filter_mode, sx, sy);
}

int Font::draw_text_vcentered(int x, int y1, int y2, const char* text, Color colour, int clip, int upper,
                              int colour_mode, int alpha_mode, int filter_mode, float sx, float sy) {
    const int y = (y1 + y2 - scaled(ink_height, sy) + 1) / 2;
    return draw_text(x, y, text, colour, clip, upper, colour_mode, alpha_mode, filter_mode, sx, sy);
}

int Font::draw_glyph(int x, int y, uint32_t code, Color colour, int colour_mode, int alpha_mode,
                     int filter_mode, int rotation, int x2, int y2) {
    if (!loaded) return 0;
    if (FontGlyph* g = find_glyph(code))
        view_2d.draw_texture(int16_t(x), int16_t(y), texture, colour, colour_mode, alpha_mode, filter_mode,
                             g->x1, g->y1, g->x2, g->y2, rotation, int16_t(x2), int16_t(y2));
    return 0;
}

int Font::draw_text_wrapped(int x1, int y1, int x2, int y2, const char* text, Color colour, int line_gap,
                            int first_line, int draw, int colour_mode, int alpha_mode, int filter_mode,
                            float sx, float sy, int highlight, int max_glyphs) {
    const int line_h = scaled(line_height, sy);
    if (!loaded || !text || y1 + line_h - 1 > y2) return 0;
    if (draw && !(0 <= x1 && x1 <= x2 && x2 < settings.screen_width && 0 <= y1 && y1 <= y2 &&
                  y2 < settings.screen_height))
        return 0;
    const int step = scaled(double(line_height) + line_gap, sy);
    const int space = scaled(space_width, sx), spacing = scaled(letter_spacing, sx);
    int x = x1, y = y1, line = 0, glyphs_drawn = 0;
    bool highlighted = false, ended = false;
    Color pen = colour;

    // The width of one character in the layout (an invisible underscore
    // takes only its letter spacing).
    auto width_of = [&](uint32_t ch) {
        if (highlight && ch == underscore) return 0;
        if (ch == tab) return 8 * space;
        if (ch == blank) return space;
        return advance_of(ch, sx, nullptr);
    };
    // A new line; false when it no longer fits in the box.
    auto new_line = [&] {
        x = x1;
        if (line >= first_line - 1) {
            if (y + step + line_h - 1 > y2) return false;
            y += step;
        }
        ++line;
        return true;
    };
    auto draw_char = [&](uint32_t ch) {
        if (highlight && ch == underscore) {
            highlighted = !highlighted;
            pen = highlighted ? highlight_colour : colour;
            x += spacing;
            return;
        }
        if (ch == blank || ch == tab) {
            x += width_of(ch) + spacing;
            return;
        }
        FontGlyph* g = nullptr;
        const int advance = advance_of(ch, sx, &g);
        const bool visible = line >= first_line - 1;
        if (g && visible) {
            if (draw && (max_glyphs == -1 || glyphs_drawn < max_glyphs)) {
                touch_glyph(g);
                if (advance > 0)
                    draw_glyph_quad(g, x, y, advance, pen, colour_mode, alpha_mode, filter_mode, sy);
            }
            ++glyphs_drawn;
        }
        x += advance + spacing;
    };

    CharPtr p(text);
    while (!ended) {
        // Scan one word: the characters up to a blank, tab, line feed or end.
        CharPtr word_end = p;
        int word_width = 0, fitting = 0;
        CharPtr fit_end = p;
        bool overflow = false;
        for (uint32_t ch = word_end.get_char(); !ends_text(ch) && ch != blank && ch != tab && ch != line_feed;
             ch = word_end.get_char()) {
            word_width += width_of(ch) + spacing;
            if (x + word_width - spacing - 1 > x2) {
                overflow = true;
                break;
            }
            ++fitting;
            word_end.next();
            fit_end = word_end;
        }
        if (overflow) {
            if (x != x1) {
                if (!new_line()) break;
                continue;
            }
            // A word wider than the box: the part that fits, the rest on the next line.
            if (fitting == 0) break;
            for (CharPtr q = p; q.is_before(fit_end); q.next()) draw_char(q.get_char());
            p = fit_end;
            if (!new_line()) break;
            continue;
        }
        for (CharPtr q = p; q.is_before(word_end); q.next()) draw_char(q.get_char());
        p = word_end;
        const uint32_t ch = p.get_char();
        if (ends_text(ch)) break;
        p.next();
        if (ch == line_feed) {
            if (!new_line()) break;
        } else {
            draw_char(ch);
        }
    }
    // Paging always moves on by at least one character.
    if (p.equals(CharPtr(text)) && !ends_text(p.get_char())) p.next();
    wrapped_stop = p.get();
    wrapped_end_y = y + step;
    wrapped_lines = line + 1;
    return 1;
}

int Font::measure_text_wrapped(int x1, int y1, int x2, int y2, const char* text, int line_gap,
                               int* total_lines, int* lines_per_page, float sx, float sy) {
    int total = 0, per_page = 0;
    const char* p = text;
    for (bool first_page = true; p && !ends_text(CharPtr(p).get_char()); first_page = false) {
        if (!draw_text_wrapped(x1, y1, x2, y2, p, Color(), line_gap, 1, 0, 1, 2, 0, sx, sy, 0, -1)) break;
        if (first_page) per_page = wrapped_lines;
        total += wrapped_lines;
        p = wrapped_stop;
    }
    if (total_lines) *total_lines = total;
    if (lines_per_page) *lines_per_page = per_page;
    return total > 0;
}

int Font::draw_text_box(int x1, int y1, int x2, int y2, const char* text, Color colour, int line_gap,
                        int upper, int colour_mode, int alpha_mode, int filter_mode, float sx, float sy,
                        int alignment) {
    if (!loaded || !text) return 0;
    const int line_h = scaled(line_height, sy), step = scaled(double(line_height) + line_gap, sy);
    const int space = scaled(space_width, sx), spacing = scaled(letter_spacing, sx);
    int last_line_y = y1;
    for (int pass = 0; pass < 2; ++pass) {
        int y = y1;
        if (pass == 1) y = std::max(y1, y1 + (y2 + 1 - last_line_y - scaled(ink_height, sy)) / 2);
        CharPtr p(text);
        while (!ends_text(p.get_char()) && y + line_h <= y2) {
            // One line: up to a line feed, or broken at the last blank (or cut
            // inside a word without one) before it would pass x2.
            CharPtr start = p, line_end = p, next = p, last_blank;
            int x = x1, end_x = x1, x_at_blank = x1;
            for (CharPtr q = p;; q.next()) {
                const uint32_t ch = char_at(q, upper);
                if (ends_text(ch)) {
                    line_end = next = q;
                    end_x = x;
                    break;
                }
                if (ch == line_feed) {
                    line_end = q;
                    next = q;
                    next.next();
                    end_x = x;
                    break;
                }
                const int advance = ch == blank ? space : ch == tab ? 8 * space : advance_of(ch, sx, nullptr);
                if (x + advance - 1 > x2 && ch != blank) {
                    if (last_blank.is_set()) {
                        line_end = last_blank;
                        next = last_blank;
                        next.next();
                        end_x = x_at_blank;
                    } else {
                        line_end = next = q.equals(start) ? CharPtr(q).next() : q;
                        end_x = x;
                    }
                    break;
                }
                if (ch == blank) {
                    last_blank = q;
                    x_at_blank = x;
                }
                x += advance + spacing;
            }
            if (pass == 1) {
                const std::string piece(start.get(), size_t(line_end.get() - start.get()));
                if (alignment == 2)
                    draw_text(x1 + (x2 - end_x) / 2, y, piece.c_str(), colour, x2, upper, colour_mode,
                              alpha_mode, filter_mode, sx, sy);
                else if (alignment == 3)
                    draw_text_right(x2, y, piece.c_str(), colour, upper, colour_mode, alpha_mode, filter_mode,
                                    sx, sy);
                else
                    draw_text(x1, y, piece.c_str(), colour, x2, upper, colour_mode, alpha_mode, filter_mode,
                              sx, sy);
            }
            last_line_y = y;
            p = next;
            y += step;
        }
    }
    return 1;
}
