// Values and records of the device interface. The numbers are those the
// engine's data and code use (format codes, state numbers, lock and usage
// flags), so the engine passes them through unchanged.
#pragma once
#include <cstdint>

#include "vecmath/D3DTypes.h"

namespace gfx {

using Result = uint32_t;
constexpr Result OK = 0;
constexpr Result ERR_DEVICE_LOST = 0x88760868;
constexpr Result ERR_DEVICE_NOT_RESET = 0x88760869;
constexpr Result ERR_NOT_AVAILABLE = 0x8876086A;
constexpr Result ERR_INVALID_CALL = 0x8876086C;
constexpr Result ERR_OUT_OF_VIDEO_MEMORY = 0x8876017C;
constexpr Result ERR_OUT_OF_MEMORY = 0x8007000E;
constexpr Result ERR_FAIL = 0x80004005;
inline bool failed(Result r) {
    return (r & 0x80000000u) != 0;
}

enum Format : uint32_t {
    FMT_UNKNOWN = 0,
    FMT_R8G8B8 = 20,
    FMT_A8R8G8B8 = 21,
    FMT_X8R8G8B8 = 22,
    FMT_R5G6B5 = 23,
    FMT_X1R5G5B5 = 24,
    FMT_A1R5G5B5 = 25,
    FMT_A4R4G4B4 = 26,
    FMT_R3G3B2 = 27,
    FMT_A8 = 28,
    FMT_A8R3G3B2 = 29,
    FMT_X4R4G4B4 = 30,
    FMT_A8P8 = 40,
    FMT_P8 = 41,
    FMT_L8 = 50,
    FMT_A8L8 = 51,
    FMT_A4L4 = 52,
    FMT_V8U8 = 60,
    FMT_L6V5U5 = 61,
    FMT_X8L8V8U8 = 62,
    FMT_Q8W8V8U8 = 63,
    FMT_V16U16 = 64,
    FMT_W11V11U10 = 65,
    FMT_D16_LOCKABLE = 70,
    FMT_D32 = 71,
    FMT_D15S1 = 73,
    FMT_D24S8 = 75,
    FMT_D24X8 = 77,
    FMT_D24X4S4 = 79,
    FMT_D16 = 80,
    FMT_INDEX16 = 101,
    FMT_INDEX32 = 102,
    FMT_DXT1 = 0x31545844,
    FMT_DXT3 = 0x33545844,
    FMT_DXT5 = 0x35545844,
};

// Bytes a texel of a format takes (0 for block-compressed and unknown ones).
int format_bytes(Format f);

enum ResourceType : uint32_t { RTYPE_SURFACE = 1, RTYPE_TEXTURE = 3, RTYPE_CUBETEXTURE = 5 };
enum Pool : uint32_t { POOL_DEFAULT = 0, POOL_MANAGED = 1, POOL_SYSTEMMEM = 2 };

constexpr uint32_t USAGE_RENDERTARGET = 0x1;
constexpr uint32_t USAGE_DEPTHSTENCIL = 0x2;
constexpr uint32_t USAGE_WRITEONLY = 0x8;
constexpr uint32_t USAGE_SOFTWAREPROCESSING = 0x10;
constexpr uint32_t USAGE_POINTS = 0x40;
constexpr uint32_t USAGE_DYNAMIC = 0x200;

constexpr uint32_t LOCK_READONLY = 0x10;
constexpr uint32_t LOCK_NOSYSLOCK = 0x800;
constexpr uint32_t LOCK_NOOVERWRITE = 0x1000;
constexpr uint32_t LOCK_DISCARD = 0x2000;
constexpr uint32_t LOCK_NO_DIRTY_UPDATE = 0x8000;

constexpr uint32_t CLEAR_TARGET = 1;
constexpr uint32_t CLEAR_ZBUFFER = 2;
constexpr uint32_t CLEAR_STENCIL = 4;

enum DevType : uint32_t { DEVTYPE_HAL = 1 };
constexpr uint32_t CREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr uint32_t CREATE_HARDWARE_VERTEXPROCESSING = 0x40;
constexpr uint32_t CREATE_MIXED_VERTEXPROCESSING = 0x80;

enum SwapEffect : uint32_t { SWAP_DISCARD = 1, SWAP_FLIP = 2, SWAP_COPY = 3, SWAP_COPY_VSYNC = 4 };
constexpr uint32_t PRESENT_INTERVAL_DEFAULT = 0;
constexpr uint32_t PRESENT_INTERVAL_ONE = 1;
constexpr uint32_t PRESENT_INTERVAL_IMMEDIATE = 0x80000000;

// Render states.
enum RenderState : uint32_t {
    RS_ZENABLE = 7,
    RS_FILLMODE = 8,
    RS_SHADEMODE = 9,
    RS_ZWRITEENABLE = 14,
    RS_ALPHATESTENABLE = 15,
    RS_LASTPIXEL = 16,
    RS_SRCBLEND = 19,
    RS_DESTBLEND = 20,
    RS_CULLMODE = 22,
    RS_ZFUNC = 23,
    RS_ALPHAREF = 24,
    RS_ALPHAFUNC = 25,
    RS_DITHERENABLE = 26,
    RS_ALPHABLENDENABLE = 27,
    RS_FOGENABLE = 28,
    RS_SPECULARENABLE = 29,
    RS_FOGCOLOR = 34,
    RS_FOGTABLEMODE = 35,
    RS_FOGSTART = 36,
    RS_FOGEND = 37,
    RS_FOGDENSITY = 38,
    RS_ZBIAS = 47,
    RS_RANGEFOGENABLE = 48,
    RS_STENCILENABLE = 52,
    RS_STENCILFAIL = 53,
    RS_STENCILZFAIL = 54,
    RS_STENCILPASS = 55,
    RS_STENCILFUNC = 56,
    RS_STENCILREF = 57,
    RS_STENCILMASK = 58,
    RS_STENCILWRITEMASK = 59,
    RS_TEXTUREFACTOR = 60,
    RS_CLIPPING = 136,
    RS_LIGHTING = 137,
    RS_AMBIENT = 139,
    RS_FOGVERTEXMODE = 140,
    RS_COLORVERTEX = 141,
    RS_LOCALVIEWER = 142,
    RS_NORMALIZENORMALS = 143,
    RS_DIFFUSEMATERIALSOURCE = 145,
    RS_SPECULARMATERIALSOURCE = 146,
    RS_AMBIENTMATERIALSOURCE = 147,
    RS_EMISSIVEMATERIALSOURCE = 148,
    RS_CLIPPLANEENABLE = 152,
    RS_POINTSIZE = 154,
    RS_POINTSIZE_MIN = 155,
    RS_POINTSPRITEENABLE = 156,
    RS_POINTSCALEENABLE = 157,
    RS_POINTSIZE_MAX = 166,
    RS_COLORWRITEENABLE = 168,
    RS_BLENDOP = 171,
    RS_COUNT = 176,
};

// Texture-stage states (sampler states included, as this interface has them).
enum StageState : uint32_t {
    TSS_COLOROP = 1,
    TSS_COLORARG1 = 2,
    TSS_COLORARG2 = 3,
    TSS_ALPHAOP = 4,
    TSS_ALPHAARG1 = 5,
    TSS_ALPHAARG2 = 6,
    TSS_TEXCOORDINDEX = 11,
    TSS_ADDRESSU = 13,
    TSS_ADDRESSV = 14,
    TSS_BORDERCOLOR = 15,
    TSS_MAGFILTER = 16,
    TSS_MINFILTER = 17,
    TSS_MIPFILTER = 18,
    TSS_MIPMAPLODBIAS = 19,
    TSS_MAXMIPLEVEL = 20,
    TSS_MAXANISOTROPY = 21,
    TSS_TEXTURETRANSFORMFLAGS = 24,
    TSS_ADDRESSW = 25,
    TSS_COLORARG0 = 26,
    TSS_ALPHAARG0 = 27,
    TSS_RESULTARG = 28,
    TSS_COUNT = 29,
};
constexpr int MAX_STAGES = 8;

enum TextureOp : uint32_t {
    TOP_DISABLE = 1,
    TOP_SELECTARG1 = 2,
    TOP_SELECTARG2 = 3,
    TOP_MODULATE = 4,
    TOP_MODULATE2X = 5,
    TOP_MODULATE4X = 6,
    TOP_ADD = 7,
    TOP_ADDSIGNED = 8,
    TOP_ADDSIGNED2X = 9,
    TOP_SUBTRACT = 10,
    TOP_ADDSMOOTH = 11,
    TOP_BLENDDIFFUSEALPHA = 12,
    TOP_BLENDTEXTUREALPHA = 13,
    TOP_BLENDFACTORALPHA = 14,
    TOP_BLENDTEXTUREALPHAPM = 15,
    TOP_BLENDCURRENTALPHA = 16,
    TOP_PREMODULATE = 17,
    TOP_MODULATEALPHA_ADDCOLOR = 18,
    TOP_MODULATECOLOR_ADDALPHA = 19,
    TOP_MODULATEINVALPHA_ADDCOLOR = 20,
    TOP_MODULATEINVCOLOR_ADDALPHA = 21,
    TOP_DOTPRODUCT3 = 24,
    TOP_MULTIPLYADD = 25,
    TOP_LERP = 26,
};

enum TextureArg : uint32_t {
    TA_DIFFUSE = 0,
    TA_CURRENT = 1,
    TA_TEXTURE = 2,
    TA_TFACTOR = 3,
    TA_SPECULAR = 4,
    TA_TEMP = 5,
    TA_COMPLEMENT = 0x10,
    TA_ALPHAREPLICATE = 0x20,
};

enum TextureFilter : uint32_t { TEXF_NONE = 0, TEXF_POINT = 1, TEXF_LINEAR = 2, TEXF_ANISOTROPIC = 3 };
enum TextureAddress : uint32_t {
    TADDRESS_WRAP = 1,
    TADDRESS_MIRROR = 2,
    TADDRESS_CLAMP = 3,
    TADDRESS_BORDER = 4
};
enum Blend : uint32_t {
    BLEND_ZERO = 1,
    BLEND_ONE = 2,
    BLEND_SRCCOLOR = 3,
    BLEND_INVSRCCOLOR = 4,
    BLEND_SRCALPHA = 5,
    BLEND_INVSRCALPHA = 6,
    BLEND_DESTALPHA = 7,
    BLEND_INVDESTALPHA = 8,
    BLEND_DESTCOLOR = 9,
    BLEND_INVDESTCOLOR = 10,
    BLEND_SRCALPHASAT = 11,
};
enum Cmp : uint32_t {
    CMP_NEVER = 1,
    CMP_LESS = 2,
    CMP_EQUAL = 3,
    CMP_LESSEQUAL = 4,
    CMP_GREATER = 5,
    CMP_NOTEQUAL = 6,
    CMP_GREATEREQUAL = 7,
    CMP_ALWAYS = 8,
};
enum Cull : uint32_t { CULL_NONE = 1, CULL_CW = 2, CULL_CCW = 3 };
enum StencilOp : uint32_t {
    STENCILOP_KEEP = 1,
    STENCILOP_ZERO = 2,
    STENCILOP_REPLACE = 3,
    STENCILOP_INCRSAT = 4,
    STENCILOP_DECRSAT = 5,
    STENCILOP_INVERT = 6,
    STENCILOP_INCR = 7,
    STENCILOP_DECR = 8,
};
enum FogMode : uint32_t { FOG_NONE = 0, FOG_EXP = 1, FOG_EXP2 = 2, FOG_LINEAR = 3 };
enum MaterialSource : uint32_t { MCS_MATERIAL = 0, MCS_COLOR1 = 1, MCS_COLOR2 = 2 };
enum ZBufferType : uint32_t { ZB_FALSE = 0, ZB_TRUE = 1 };
enum FillMode : uint32_t { FILL_POINT = 1, FILL_WIREFRAME = 2, FILL_SOLID = 3 };

enum TransformType : uint32_t { TS_VIEW = 2, TS_PROJECTION = 3, TS_TEXTURE0 = 16, TS_WORLD = 256 };

enum PrimitiveType : uint32_t {
    PT_POINTLIST = 1,
    PT_LINELIST = 2,
    PT_LINESTRIP = 3,
    PT_TRIANGLELIST = 4,
    PT_TRIANGLESTRIP = 5,
    PT_TRIANGLEFAN = 6,
};

// Flexible vertex format bits.
constexpr uint32_t FVF_XYZ = 0x2;
constexpr uint32_t FVF_XYZRHW = 0x4;
constexpr uint32_t FVF_POSITION_MASK = 0xE;
constexpr uint32_t FVF_NORMAL = 0x10;
constexpr uint32_t FVF_PSIZE = 0x20;
constexpr uint32_t FVF_DIFFUSE = 0x40;
constexpr uint32_t FVF_SPECULAR = 0x80;
constexpr uint32_t FVF_TEXCOUNT_MASK = 0xF00;
constexpr uint32_t FVF_TEXCOUNT_SHIFT = 8;
constexpr uint32_t fvf_texcoord_size3(int set) {
    return 1u << (set * 2 + 16);
}
// Floats in texture coordinate set `set` of a format (1 to 4).
int fvf_texcoord_floats(uint32_t fvf, int set);
// Bytes one vertex of the format takes.
int fvf_stride(uint32_t fvf);

// Vertex-shader declaration tokens: stream 0, then one element a register
// (input register and data type), ended by VSD_END.
enum VertexDataType : uint32_t {
    VSDT_FLOAT1 = 0,
    VSDT_FLOAT2 = 1,
    VSDT_FLOAT3 = 2,
    VSDT_FLOAT4 = 3,
    VSDT_D3DCOLOR = 4,
};
constexpr uint32_t VSD_END = 0xFFFFFFFF;
constexpr uint32_t VSD_TOKEN_STREAM = 1u << 29;
constexpr uint32_t VSD_TOKEN_DATA = 2u << 29;
constexpr uint32_t VSD_TOKEN_MASK = 7u << 29;
constexpr uint32_t vsd_stream(uint32_t stream) {
    return VSD_TOKEN_STREAM | stream;
}
constexpr uint32_t vsd_reg(uint32_t reg, VertexDataType type) {
    return VSD_TOKEN_DATA | (uint32_t(type) << 16) | reg;
}
constexpr uint32_t VS_INPUT_REGISTERS = 16;
constexpr uint32_t VS_CONSTANT_REGISTERS = 96;

enum LightType : uint32_t { LIGHT_POINT = 1, LIGHT_SPOT = 2, LIGHT_DIRECTIONAL = 3 };

// Device capability bits the engine reads.
constexpr uint32_t DEVCAPS_HWTRANSFORMANDLIGHT = 0x10000;
constexpr uint32_t PRASTERCAPS_DITHER = 0x1;
constexpr uint32_t PRASTERCAPS_FOGVERTEX = 0x80;
constexpr uint32_t PRASTERCAPS_FOGTABLE = 0x100;
constexpr uint32_t PRASTERCAPS_ZBIAS = 0x4000;
constexpr uint32_t PRASTERCAPS_FOGRANGE = 0x10000;
constexpr uint32_t PTEXTURECAPS_PERSPECTIVE = 0x1;
constexpr uint32_t PTEXTURECAPS_CUBEMAP = 0x800;
constexpr uint32_t TEXOPCAPS_DOTPRODUCT3 = 0x800000;
constexpr uint32_t CURSORCAPS_COLOR = 0x1;
constexpr uint32_t vs_version(int major, int minor) {
    return 0xFFFE0000u | (major << 8) | minor;
}
constexpr int vs_major(uint32_t version) {
    return (version >> 8) & 0xFF;
}

struct Caps {
    uint32_t device_type = DEVTYPE_HAL;
    uint32_t adapter = 0;
    uint32_t cursor_caps = 0;
    uint32_t dev_caps = 0;
    uint32_t raster_caps = 0;
    uint32_t texture_caps = 0;
    uint32_t texture_op_caps = 0;
    uint32_t max_texture_width = 0;
    uint32_t max_texture_height = 0;
    uint32_t max_texture_blend_stages = 0;
    uint32_t max_simultaneous_textures = 0;
    uint32_t max_active_lights = 0;
    uint32_t max_streams = 0;
    uint32_t vertex_shader_version = 0;
    uint32_t max_vertex_shader_const = 0;
    uint32_t pixel_shader_version = 0;
    float max_point_size = 0;
};

struct DisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refresh_rate = 0;
    Format format = FMT_UNKNOWN;
};

struct PresentParameters {
    uint32_t back_buffer_width = 0;
    uint32_t back_buffer_height = 0;
    Format back_buffer_format = FMT_UNKNOWN;
    uint32_t back_buffer_count = 0;
    uint32_t multisample = 0;
    uint32_t swap_effect = 0;
    void* device_window = nullptr;
    int windowed = 0;
    int enable_auto_depth_stencil = 0;
    Format auto_depth_stencil_format = FMT_UNKNOWN;
    uint32_t flags = 0;
    uint32_t full_screen_refresh_rate = 0;
    uint32_t full_screen_presentation_interval = 0;
};

struct Viewport {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    float min_z = 0;
    float max_z = 1;
};

// Row-vector 4 x 4 matrix (a point is the row (x, y, z, 1) times the
// matrix) and vector: the types the math library shares with the device.
using Matrix = ::D3DMATRIX;
using Vector3 = ::D3DVECTOR;

struct ColorValue {
    float r, g, b, a;
};

struct Material {
    ColorValue diffuse;
    ColorValue ambient;
    ColorValue specular;
    ColorValue emissive;
    float power;
};

struct Light8 {
    uint32_t type;
    ColorValue diffuse;
    ColorValue specular;
    ColorValue ambient;
    Vector3 position;
    Vector3 direction;
    float range;
    float falloff;
    float attenuation0;
    float attenuation1;
    float attenuation2;
    float theta;
    float phi;
};

struct Rect {
    int32_t left, top, right, bottom;
};

struct Point {
    int32_t x, y;
};

struct SurfaceDesc {
    Format format = FMT_UNKNOWN;
    ResourceType type = RTYPE_SURFACE;
    uint32_t usage = 0;
    Pool pool = POOL_DEFAULT;
    uint32_t size = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct LockedRect {
    int32_t pitch = 0;
    void* bits = nullptr;
};

enum CubeFace : uint32_t {
    CUBE_POSITIVE_X,
    CUBE_NEGATIVE_X,
    CUBE_POSITIVE_Y,
    CUBE_NEGATIVE_Y,
    CUBE_POSITIVE_Z,
    CUBE_NEGATIVE_Z
};

}  // namespace gfx
