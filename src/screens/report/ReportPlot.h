// The report screens' line-graph plotter.
#pragma once
#include "core/values/Color.h"

class View2D;

// Draws values[first .. last] as a polyline in the rectangle (x1, y1)-(x2, y2)
// scaled from min (bottom edge) to max (top edge), and returns the row of the
// value 0. Under the scale +-15000 values are clamped into the rectangle and a
// series that goes below 0 gets a white band 3 pixels high on the zero row.
// A call with last <= first or max <= min draws nothing and returns y2.
int plot_line_graph_on(View2D& view, int x1, int y1, int x2, int y2, const int* values, int first, int last,
                       int max, int min, Color colour);
