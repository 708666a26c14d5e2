#include "screens/report/ReportLook.h"

#include "core/text/TxtRes.h"
#include "ui/ScrollBar.h"
#include "ui/View2D.h"

namespace report_look {

const char* period_name(int p) {
    switch (p) {
        case 0:
            return txt_basic.basic_report_44();
        case 1:
            return txt_basic.basic_report_45();
        case 2:
            return txt_basic.basic_report_46();
        case 3:
            return txt_basic.basic_report_47();
        default:
            return txt_basic.basic_report_48();
    }
}

void place_bar(ScrollBar& bar, const BarPlace& p, int x0, int y0) {
    bar.move(int16_t(x0 + p.x1), int16_t(y0 + p.y1), int16_t(x0 + p.x2), int16_t(y0 + p.y2));
    bar.set_drag_area(int16_t(x0 + p.drag_x1), int16_t(y0 + p.drag_y1), int16_t(x0 + p.drag_x2),
                      int16_t(y0 + p.drag_y2));
}

void draw_cut_image(int16_t x, int16_t y, const char* name, const ImageSet* set, int w, int h) {
    if (w < 1 || h < 1) return;
    view_2d.draw_image(x, y, name, set, white, 0, 0, 0, 0, 0, int16_t(w - 1), int16_t(h - 1));
}

}  // namespace report_look
