import Landslide
import "parts"

OfferCard { Driver { type: "OfferPopupGridItemShop" } }
