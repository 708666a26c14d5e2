// The small figure views' dress: a customer's body in a face view wears the
// body texture its look names, on every textured material, while the model
// keeps its own; a chef's does not, nor a look that names none or a record
// outside the table.
#include <gtest/gtest.h>

#include "engine/mesh/Material.h"
#include "engine/model/Actor.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "game/characters/ModelRes.h"
#include "screens/staff/FaceView.h"
#include "system/Sys.h"
#include "view/PeopleFixture.h"

namespace {

using FaceViewTest = people_test::PeopleFixture;

TEST_F(FaceViewTest, ACustomersFaceWearsTheBodyTextureItsLookNames) {
    Texture* own = texture_array.new_texture_2d();
    own->set_name("Own");
    Texture* shirt = texture_array.new_texture_2d();
    shirt->set_name("Shirt01");
    Plane* model_mesh = model_res.get_body(1)->get_model()->get_main_mesh();
    model_mesh->get_material(0)->set_texture(0, own);
    FaceView face;
    face.init(0, 25.0f);
    face.setup_scene();
    const struct {
        const char* name;
        bool customer;
        int16_t body_texture;
        Texture* worn;
    } cases[] = {
        {"a customer whose look names one", true, 1, shirt},
        {"a customer whose look names none", true, 0, own},
        {"a record outside the table", true, 99, own},
        {"a chef", false, 1, own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unit.look.body_texture = c.body_texture;
        face.load(unit, c.customer);
        ASSERT_NE(face.get_body(), nullptr);
        EXPECT_EQ(face.get_body()->get_mesh()->get_material(0)->textures[0], c.worn);
        EXPECT_EQ(model_mesh->get_material(0)->textures[0], own) << "the model keeps its own";
        face.clear();
    }
    face.deinit();
    model_mesh->get_material(0)->set_texture(0, nullptr);
    shirt->release();
    own->release();
}

// The model cache frees a body model nobody has used for its hold time: a
// figure the view keeps drawing (a candidate on the staff screen's hire page,
// who has no unit in the restaurant) stays loaded; once the view is cleared
// the model goes.
TEST_F(FaceViewTest, AFigureBeingDrawnKeepsItsModelsLoaded) {
    FaceView face;
    face.init(0, 25.0f);
    face.setup_scene();
    face.load(unit, false);
    ASSERT_NE(face.get_body(), nullptr);
    BodyModel* body = model_res.get_body(1);
    ASSERT_TRUE(body->cache.is_loaded());
    const uint32_t start = sys.now;
    const auto run_for = [&](uint32_t ms, bool draw) {
        for (uint32_t t = 0; t < ms; t += 500) {
            sys.now += 500;
            if (draw) face.render();
            model_res.process();
        }
    };
    run_for(3 * ModelRes::body_hold, true);
    EXPECT_TRUE(body->cache.is_loaded()) << "freed while the view draws it";
    face.clear();
    run_for(2 * ModelRes::body_hold, false);
    EXPECT_FALSE(body->cache.is_loaded()) << "kept after the view let it go";
    face.deinit();
    sys.now = start;
}

}  // namespace
