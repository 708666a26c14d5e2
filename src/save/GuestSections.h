// What the guests think and who may come: the opinions with their own
// texts (2.12) and the special customers with their shares, pool and
// entries (2.21). Each returns 1 on success and 0 at the first failed
// write, read or check (SaveCodec's convention).
#pragma once

class File;

namespace save_sections {

// An opinion's own text follows it when it has one.
int save_opinions(File& f);
int load_opinions(File& f);
// The offers of each entry are written from the last to the first and
// read back in their own order, so a load gives the order saved. A load
// replaces what is there only when all of it has been read.
int save_rand_cust(File& f);
int load_rand_cust(File& f);

}  // namespace save_sections
