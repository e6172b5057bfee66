"""The backgrounds. Each function says where the game puts signposts and figures, which stay clear."""
