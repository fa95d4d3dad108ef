-- States, with the tax authority's code that an NF-e access key carries.
CREATE TABLE vorna_mat.estado (
  uf                 varchar(2) PRIMARY KEY,
  nome               varchar(60),
  codigo_orgao_sefaz numeric(2)
);
