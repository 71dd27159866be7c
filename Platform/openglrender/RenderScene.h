// A scripted frame source: a scene of textures, buffers, a program's uniforms and draws,
// played through the image-detection hooks the way a GL renderer calls them, with the render
// library's state queries answered from the scene.
//
// Scene file (JSON):
//   "package": the guest package that owns the context;
//   "program": the current program's name; "uniforms": name -> 4 or 16 floats;
//   "intUniforms": name -> integer (sampler units); "uniformBlocks": name -> {"index", "buffer"};
//   "textures": [{"name", "width", "height", "format", "type", "seed", "unit"}]: uploaded once;
//       pixel byte i is (seed * 131 + i * 7) & 0xff, or "pixels": [bytes] given whole;
//   "buffers": [{"name", "floats": [...]} or {"name", "u16": [...]} or {"name", "u8": [...]}];
//   "draws": [{"call": "elements" or "arrays", "mode", "count", "first", "indexType",
//       "indices" (byte offset), "elementBuffer", "texture" (bound on unit 0),
//       "attributes": [{"index", "buffer", "size", "type", "stride", "offset", "normalized"}]}];
//   "frames": how many frames the player draws (each: every draw, then the frame end); a
//       negative count plays until renderSceneStop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct GrApi;
struct GrHooks;

// Loads the scene from JSON text; false (with the reason in *error) when it is not one.
bool renderSceneLoad(const std::string& json, std::string* error);
// Fills the state queries of api with the scene's answers.
void renderSceneInstallQueries(GrApi* api);
// Plays the loaded scene through hooks: renderer start, context creation, texture uploads,
// then the frames; betweenFrames runs with -1 before the first frame and with the frame's
// number after each frame end (pacing, a test clock).
void renderScenePlay(GrHooks* hooks, const std::function<void(int frame)>& betweenFrames);
// Ends a scene that is playing after its current frame.
void renderSceneStop();
// The checksum image detection computes for a texture of the scene (0 when there is none).
uint32_t renderSceneTextureCrc(unsigned texture);
// The context handle the scene plays in.
void* renderSceneContext();
