import Landslide
import "parts"

OfferCard { Driver { type: "OfferPopupGridItemIAP" } }
