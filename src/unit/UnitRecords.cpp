#include "unit/UnitRecords.h"

#include "platform/system/ByteOrder.h"

void UnitLook::pack(uint8_t* out) const {
    out[0] = models_acquired;
    const int16_t fields[] = {body_type,    unique_model,  head,   head_texture, body,
                              body_texture, body_texture2, unused, extra_texture};
    for (int i = 0; i < 9; ++i) le::put_u16(out + 1 + 2 * i, uint16_t(fields[i]));
}

void UnitLook::unpack(const uint8_t* in) {
    models_acquired = in[0];
    int16_t* fields[] = {&body_type,    &unique_model,  &head,   &head_texture, &body,
                         &body_texture, &body_texture2, &unused, &extra_texture};
    for (int i = 0; i < 9; ++i) *fields[i] = le::get_i16(in + 1 + 2 * i);
}

void UnitTask::pack(uint8_t* out) const {
    le::put_u32(out, uint32_t(task_id));
    le::put_u16(out + 4, uint16_t(task_param));
    le::put_u32(out + 6, task_start_time);
    le::put_u32(out + 10, uint32_t(task_step));
    le::put_u32(out + 14, uint32_t(task_prev_step));
    out[18] = task_byte;
}

void UnitTask::unpack(const uint8_t* in) {
    task_id = le::get_i32(in);
    task_param = le::get_i16(in + 4);
    task_start_time = le::get_u32(in + 6);
    task_step = le::get_i32(in + 10);
    task_prev_step = le::get_i32(in + 14);
    task_byte = in[18];
}

void UnitDestination::pack(uint8_t* out) const {
    le::put_u32(out, uint32_t(order));
    le::put_u32(out + 4, uint32_t(target));
    le::put_u16(out + 8, uint16_t(extra));
    le::put_u16(out + 10, uint16_t(x));
    le::put_u16(out + 12, uint16_t(y));
}

void UnitDestination::unpack(const uint8_t* in) {
    order = le::get_i32(in);
    target = le::get_i32(in + 4);
    extra = le::get_i16(in + 8);
    x = le::get_i16(in + 10);
    y = le::get_i16(in + 12);
}

void UnitAction::pack(uint8_t* out) const {
    le::put_u32(out, uint32_t(id));
    le::put_u16(out + 4, uint16_t(a));
    le::put_u16(out + 6, uint16_t(b));
    le::put_u16(out + 8, uint16_t(c));
}

void UnitAction::unpack(const uint8_t* in) {
    id = le::get_i32(in);
    a = le::get_i16(in + 4);
    b = le::get_i16(in + 6);
    c = le::get_i16(in + 8);
}

void CarriedSlot::pack(uint8_t* out) const {
    le::put_u32(out, uint32_t(item_id));
    out[4] = uint8_t(fade);
    le::put_u32(out + 5, uint32_t(hand_code));
    out[9] = uint8_t(keep);
    for (int i = 0; i < 3; ++i) le::put_f32(out + 10 + 4 * i, offset[i]);
}

void CarriedSlot::unpack(const uint8_t* in) {
    item_id = le::get_i32(in);
    fade = int8_t(in[4]);
    hand_code = le::get_i32(in + 5);
    keep = int8_t(in[9]);
    for (int i = 0; i < 3; ++i) offset[i] = le::get_f32(in + 10 + 4 * i);
}

void UsedItem::pack(uint8_t* out) const {
    le::put_u32(out, uint32_t(item_id));
    le::put_u16(out + 4, uint16_t(item_action));
    le::put_u32(out + 6, start_time);
}

void UsedItem::unpack(const uint8_t* in) {
    item_id = le::get_i32(in);
    item_action = le::get_i16(in + 4);
    start_time = le::get_u32(in + 6);
}
