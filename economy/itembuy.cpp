#include "economy/itembuy.h"

#include "economy/OwnedItems.h"
#include "economy/Store.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Widgets.h"

namespace ocels {

void itembuy::OnEnable() {
    if (started_) return;
    started_ = true;
    for (Transform* child : gameObject().transform.children())
        if (child->gameObject().name == "Text") pricetext = child->gameObject().GetComponent<Text>();
    if (pricetext) pricetext->text = std::to_string(price) + " Gems";
}

void itembuy::trytobuy() {
    Store* shop = store ? store->GetComponent<Store>() : nullptr;
    if (!shop) {
        Log::Error("a gem item (" + gameObject().name + ") has no gem shop");
        return;
    }
    if (shop->myj < price) {
        shop->ShowError();
    } else {
        shop->myj -= price;
        // Entry 0 is a level sold for coins; a gem item pointing there by default buys nothing.
        if (b != 0 || only0) OwnedItems::Current().MarkOwnedAndSave(b);
    }
    shop->Save2();
}

}  // namespace ocels
