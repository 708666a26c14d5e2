// Everything one 3D view draws. For now the scene holds its bounds only;
// its sectors, lights and actors come with the scene's own work.
#pragma once
#include <cstdint>

#include "engine/math/BoundBox.h"

class RenderOrder;
class SceneSector;
class View3D;

class Scene {
  public:
    Scene() = default;
    virtual ~Scene() { deinit(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Empty the scene; both may be called repeatedly.
    void init();
    void deinit();
    // Empties the scene and sets its bounds (null keeps them).
    void clear(const Vector3* min = nullptr, const Vector3* max = nullptr);
    // Draws the scene through the view (between the device's begin and end of scene).
    virtual void render(View3D* view);
    void collect_render_order(RenderOrder* order, View3D* view);

    // A new sector with those bounds, owned by the scene until it is emptied.
    SceneSector* add_sector(const Vector3& min, const Vector3& max);
    int get_sector_count() const { return sector_count; }
    SceneSector* get_sector(int i) const { return i >= 0 && i < sector_count ? sectors[i] : nullptr; }
    // The sectors are searched in order for now.
    void build_sector_tree() {}

    // The light group whose lights are switched on; 0 means the scene's own.
    uint8_t get_light_group() const { return light_group; }
    void set_light_group(uint8_t group) { light_group = group; }
    // Switch the scene's own lights; the scene holds none yet.
    void enable_lights() {}
    void disable_lights() {}

    // First: the bounding box, minimum corner then maximum corner.
    BoundBox bounds;

  private:
    SceneSector** sectors = nullptr;
    int sector_count = 0;
    uint8_t light_group = 0;
};

extern Scene main_scene;
