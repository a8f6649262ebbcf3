#include "liveops/ShopWindow.h"

#include "engine/core/GameObject.h"

void ShopWindow::SetActive(bool active) { gameObject().SetActive(active); }
