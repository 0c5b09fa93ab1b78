// The ad close button's two pictures, drawn at their own size by the placement ads of the menu and level select.
#pragma once

#include "app/image_at_size.h"

namespace zumbelo::ads {

inline const ImageAtSize kCloseButton{"closeButton.png", 50, 50};
inline const ImageAtSize kCloseButtonTouched{"closeButtonTouched.png", 50, 50};

}  // namespace zumbelo::ads
