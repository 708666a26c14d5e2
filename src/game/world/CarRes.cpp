#include "game/world/CarRes.h"

#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"

#include <strings.h>
#include <cstdio>
#include <cstring>

CarRes car_res;

namespace {

// The cache's 2D texture "CAR_GROUPED" + group, with a reference for the
// caller; null when no file has the name.
Texture* get_group_texture(int group) {
    char name[Texture::name_size + 1];
    std::snprintf(name, sizeof name, "%s%d", CarRes::group_texture, group);
    return texture_array.get_texture(name, Texture::kind_2d);
}

}  // namespace

void CarRes::load() {
    // Columns: NAME C(32), WEIGHT N(4), then X, Y and Z N(4) of the nine
    // light points.
    int32_t weight = 0;
    records.load_from_set("CAR", 144, [&weight](const TableRow& row, CarRecord& rec, int32_t n) {
        rec.number = int16_t(n);
        row.text(rec.model_name, 0, 32);
        weight += row.integer(32, 4);
        rec.cumulative_weight = weight;
        for (int j = 0; j < 9; ++j) {
            rec.light_x[j] = int16_t(row.integer(36 + 12 * j, 4));
            rec.light_y[j] = int16_t(row.integer(40 + 12 * j, 4));
            rec.light_z[j] = int16_t(row.integer(44 + 12 * j, 4));
        }
        rec.model = nullptr;
    });
    table_count = count();
    add_colour_groups();
}

void CarRes::add_colour_groups() {
    const int32_t t = table_count;
    // Without table cars there is nothing to repeat; the numbers stay 16-bit.
    if (t == 0) return;
    const int32_t step = get(t)->cumulative_weight / t + 1;
    for (int g = 2; g <= last_group; ++g) {
        if (count() + t > INT16_MAX) return;
        Texture* texture = get_group_texture(g);
        if (!texture) return;
        texture_array.release_texture(texture);
        const int32_t from = count() - t;
        for (int32_t i = 1; i <= t; ++i) {
            CarRecord* rec = records.add();
            *rec = *get(from + i);
            rec->number = int16_t(count());
            rec->cumulative_weight = get(count() - 1)->cumulative_weight + step;
            rec->model = nullptr;
        }
    }
}

ActorDef* CarRes::load_grouped_models(CarRecord& car) {
    if (car.model) return car.model;
    car.model = new ActorDef;
    car.model->load(model_folder, car.model_name, nullptr);
    const int group = table_count ? (car.number - 1) / table_count + 1 : 1;
    if (group > 1) colour_model(car.model, group);
    return car.model;
}

void CarRes::colour_model(ActorDef* model, int group) {
    Plane* mesh = model ? model->get_main_mesh() : nullptr;
    if (!mesh) return;
    for (int i = 0; i < mesh->get_material_count(); ++i) {
        Material* m = mesh->get_material(i);
        const Texture* current = m->textures[0];
        if (!current || strcasecmp(current->name, group_texture) != 0) continue;
        Texture* texture = get_group_texture(group);
        m->set_texture(0, texture);
        if (texture) texture_array.release_texture(texture);
    }
}

void CarRes::release(CarRecord& car) {
    delete car.model;
    car.model = nullptr;
}
