-- Rural properties a coupon may be issued to: the property's CNPJ and address.
CREATE TABLE vorna_pdv.propriedade_rural (
  id_propriedade_rural numeric(10)  PRIMARY KEY,
  id_cliente           numeric(10),
  cnpj                 varchar(18),
  endereco             varchar(100),
  numero               varchar(10),
  bairro               varchar(60),
  cep                  varchar(9),
  fone                 varchar(20)
);
