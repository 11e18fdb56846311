#pragma once

namespace coil {

class Json;
struct Content;

// Each adds its pooled templates, and its kinds of thing, to the content. `tuning` is the whole file.
void LoadStickmen(Content& content, const Json& tuning);
void LoadPiggy(Content& content, const Json& tuning);
void LoadSnowman(Content& content, const Json& tuning);
void LoadMiner(Content& content, const Json& tuning);
void LoadTower(Content& content, const Json& tuning);
void LoadProps(Content& content);
void LoadLava(Content& content);
void LoadDividingBoss(Content& content, const Json& tuning);
void LoadJumpingBoss(Content& content, const Json& tuning);
void LoadEgg(Content& content, const Json& tuning);

}  // namespace coil
