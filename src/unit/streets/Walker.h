// A pedestrian on a city's pavements: one visitor walking alone, or one
// figure of a party (a leader and followers kept in formation around it).
// It walks the pedestrian lanes of the road pieces, waits at red lights,
// turns into a restaurant whose door it passes when its visitor wants to
// go there, and after the meal walks from the door to a waiting spot in
// front of the restaurant and from there back to the road.
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"
#include "unit/UnitRecords.h"

class Firm;
class Road;
class RoadSegment;
struct Visitor;

class Walker {
  public:
    // Bytes of the stored record before the follower list.
    static constexpr int record_bytes = 135;
    // Flags.
    static constexpr uint8_t flag_delete = 0x01;
    static constexpr uint8_t flag_leaving = 0x02;  // door to waiting spot
    static constexpr uint8_t flag_to_road = 0x04;  // waiting spot to road
    static constexpr uint8_t flag_door = 0x08;     // a restaurant door lies on the current lane
    static constexpr uint8_t slot_mask = 0x70;     // cached formation slot + 1
    // Kinds.
    static constexpr uint8_t kind_single = 1, kind_leader = 2, kind_follower = 3;
    static constexpr int route_size = 5;
    // How long a whole party stands at the waiting spot before it leaves.
    static constexpr uint32_t gather_ms = 3000;
    // Update intervals: near a target restaurant, and where they settle.
    static constexpr uint32_t near_interval = 100, shown_interval_cap = 600, other_interval_cap = 1200;

    Walker() : followers(4, 10) {}
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    // On the road piece's lane (0: a random one) at its start, for the
    // visitor; its look, a speed of the walker array's range, walking.
    void init(const Road* piece, uint8_t walker_kind, int32_t visitor_id, int8_t lane_number);
    // One update once the update interval has passed.
    void process();
    void process_move(float step);
    void process_move_to_restaurant(float step);
    void process_move_from_restaurant_to_waiting_area(float step);
    void process_move_from_waiting_area_to_road(float step);
    // The followers placed around the leader.
    void update_members();
    // The formation offset for that heading (degrees).
    void get_offset(float& dx, float& dy, float at_heading);
    // The party's figures become customers of the entering restaurant.
    void enter_restaurant();
    // Off the waiting spot toward the nearest lane end of the road under it,
    // its followers with it.
    void leave_waiting_area();

    void register_at_door(int32_t door);
    void unregister_at_door();

    // A lane at the end of the route (or at its front, the others moving up);
    // nothing when the route is full.
    void push_route_lane(uint8_t lane_number, bool at_end);
    // The last (or first) lane of the route, 0 when it is empty.
    uint8_t pop_route_lane(bool from_end);

    void add_follower(int32_t walker_id) { followers.add(&walker_id); }
    void remove_follower(int n) { followers.remove(n); }
    int get_follower_count() const { return followers.size(); }
    // The follower walker id at position n (1-based), 0 outside.
    int32_t get_follower_id(int n) const;
    Walker* get_follower(int n) const;
    // The follower ids as stored.
    const DynArray& follower_list() const { return followers; }
    DynArray& follower_list() { return followers; }

    int16_t get_cell_x() const { return int16_t(x / 256); }
    int16_t get_cell_y() const { return int16_t(y / 256); }
    // 1 walks, 0 stands (with a new random animation phase); other values
    // are only stored.
    void set_walking(uint8_t state);
    // The animation set of the look's body class (its second one for a
    // player-made body): at init and again on loading.
    void choose_animation_set();
    bool is_marked_for_deletion() const { return flags & flag_delete; }
    void mark_for_deletion() {
        flags |= flag_delete;
        ++marks;
    }
    // How many times a walker was marked for deletion: the walker array
    // looks for marked walkers only after a mark.
    static uint32_t get_marks() { return marks; }

    // The stored record's 135 bytes (no followers); load clears what has no
    // meaning in a saved game (actors, animation set, reserved field).
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

    // The road of that occupier id, null for none.
    static Road* road_of(int16_t occupier_id);
    // Pedestrian lane n of the piece, null when it has none of that number.
    static const RoadSegment* lane_of(const Road& piece, int n);

    int32_t id = 0;  // record number in walker_array
    int32_t visitor = 0;
    int16_t city_id = 0;
    uint8_t flags = 0;
    int16_t road = 0;  // occupier id of the road piece walked
    int8_t lane = 0;   // 1-based pedestrian lane of the piece
    float distance = 0;
    float x = 0, y = 0, z = 0;  // city units, 256 a cell
    float speed = 0;            // units a second
    float heading = 0;          // degrees: 0 toward -y, 90 toward +x
    uint8_t route[route_size] = {};
    int8_t route_count = 0;
    int16_t door_firm = 0;
    float door_x = 0, door_y = 0;
    int16_t entering_firm = 0;
    float target_x = 0, target_y = 0;
    float resume_heading = 0;
    int16_t return_road = 0;
    int8_t sign_x = 0, sign_y = 0;
    uint32_t stop_time = 0;
    uint32_t anim_start = 0;
    uint32_t last_update = 0;
    uint32_t interval = 0;  // ms between movement steps
    int32_t reserved = 0;
    int16_t leaving_firm = 0;
    int32_t door_item = 0;
    int32_t anim_set = 0;  // first animation of its set; not kept in saves
    UnitLook look;
    int32_t body_actor = 0, head_actor = 0;
    uint8_t kind = kind_single;
    uint8_t walking = 0;
    int16_t action = 0;  // 1 walk, 0 stand
    int16_t clip = 0;

  private:
    static inline uint32_t marks = 0;
    // Position and heading from the lane at the current distance.
    void place_on_lane(const Road& piece, const RoadSegment& segment);
    // The next piece's lane holds a restaurant's door: door flag and place.
    bool test_door(const Road& next, int8_t next_lane);
    // Turns toward the door when it lies between the two positions and the
    // visitor may go in there.
    bool test_entering(float old_x, float old_y);
    Visitor* get_visitor() const;
    // One step toward the target along the heading's axis; at the target
    // coordinate it snaps and turns onto the other axis. True when it
    // turned off the y axis.
    bool step_to_target(float step);

    DynArray followers;  // int32 walker ids
};
