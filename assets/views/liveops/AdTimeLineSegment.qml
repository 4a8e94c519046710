import "parts"

TimeLineSegment {}
