// A facade model of quads (faces), each textured as a grid of cells cut from
// the shared 1024 x 1024 atlas; its .BDM file form (versions 1 to 3 read,
// version 3 written) and the build into an engine mesh with the editing
// operations of the city view's building tool.
#pragma once
#include <cstdint>

#include "core/memory/DynArrayB.h"
#include "core/values/Color.h"
#include "engine/math/BoundBox.h"

class File;
class Plane;

struct BuildingMeshFace {
    static constexpr int texture_size = 261;

    Vector3 vertex[4];  // 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right
    Color color[4];
    uint8_t kind;   // 1 bottom strip, 2 middle part, 3 top part
    uint8_t style;  // band within the kind
    int16_t columns;
    int16_t rows;  // thirds of a 256-texel band
    char texture[texture_size];
    uint8_t variant;  // atlas column 0..7
    uint8_t selected;

    void get_normal(Vector3* out) const;
    void get_bounds(BoundBox* out) const;
    void cycle_style();
};

class BuildingMesh {
  public:
    // On-disk sizes of a face record by version.
    static constexpr int record_bytes_v1 = 315;
    static constexpr int record_bytes_v2 = 316;
    static constexpr int record_bytes_v3 = 332;
    static constexpr int header_bytes = 8;
    // Cells one build makes at most: four vertices each under 16-bit indices.
    static constexpr int64_t max_cells = 16383;

    BuildingMesh() = default;
    ~BuildingMesh() { deinit(); }
    BuildingMesh(const BuildingMesh&) = delete;
    BuildingMesh& operator=(const BuildingMesh&) = delete;

    void init() {}
    void deinit();

    BuildingMeshFace* add_face(const Vector3 corners[4], uint8_t kind, uint8_t style, int16_t columns,
                               int16_t rows, const char* texture, uint8_t variant, uint8_t selected);
    void remove_face(int16_t n);
    void remove_face_ptr(const BuildingMeshFace* face);
    void remove_selected();
    BuildingMeshFace* get_face(int16_t n) const;

    int size() const { return faces.size(); }
    int get_used_count() const { return faces.get_used_count(); }
    bool is_empty() const { return faces.get_used_count() == 0; }

    // 1 when the header was valid (faces appended in file order), else 0.
    int read(File& file);
    // A version-3 file of the live faces, highest number first, each corner
    // less `origin`; always 1.
    int write(File& file, const Vector3& origin) const;
    // Writes through a temporary file beside `file_name` that replaces it
    // only once complete, so a failed save keeps the old file.
    int write(const char* file_name, const Vector3& origin) const;

    // Cells, merged stacks and shared materials into an empty kind-1 mesh.
    void build(Plane& plane) const;
    void get_bounds(BoundBox* box) const;
    void set_selected(uint8_t flag);
    void toggle_selected();
    // 0 for a face of one column, else 1 after cutting out the column at p.
    int split_face(int16_t n, const Vector3& p);

  private:
    int read_faces(File& file, int version);

    DynArrayB faces{int(sizeof(BuildingMeshFace*)), 32, 0};
};
