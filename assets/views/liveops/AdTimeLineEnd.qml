import "parts"

TimeLineSegment { mark: "resource_premium" }
