-- Installation identity: its name is compared with fixed installation codes.
CREATE TABLE vorna.parameters (
  name  varchar(60) NOT NULL,
  value varchar(4000)
);
